// Feeds arbitrary bytes to the banner list reader, as a service list and as the UTF-16 save
// file. Besides crashes and sanitizer findings it checks that every accepted picture name is one
// the cache folder may hold, and that a list written back in the save file's form reads back
// the same, and looks at the bytes as a picture header too.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "crosspromo/ListText.h"
#include "crosspromo/PictureHeader.h"
#include "platform/Files.h"

namespace cp = game::CrossPromo;

namespace {

void Check(const std::optional<cp::ListText>& list) {
    if (!list)
        return;
    std::string saved = std::to_string(list->version) + "|" + list->language.value_or("xx") + "\n";
    for (const cp::ListLine& line : list->lines) {
        if (!cp::IsSafeCacheName(line.name) || line.version < 0 || line.index < 1)
            std::abort();
        saved += line.link + "|" + line.originalURL + "|" + line.name + "|" +
                 std::to_string(line.version) + "\n";
    }
    const std::optional<cp::ListText> again = cp::ParseListText(saved, cp::ListSource::local);
    if (list->lines.empty())
        return;  // a header alone may be too short to count as a list
    if (!again || again->version != list->version || again->lines.size() != list->lines.size())
        std::abort();
    for (std::size_t i = 0; i < list->lines.size(); ++i) {
        const cp::ListLine& a = list->lines[i];
        const cp::ListLine& b = again->lines[i];
        if (a.name != b.name || a.version != b.version || a.link != b.link ||
            a.originalURL != b.originalURL)
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Check(cp::ParseListText(bytes, cp::ListSource::server));
    if (std::optional<std::string> text = engine::text::Utf16LeToUtf8(bytes))
        Check(cp::ParseListText(*text, cp::ListSource::local));
    (void)cp::ReadPictureSize(std::span(data, size));
    return 0;
}

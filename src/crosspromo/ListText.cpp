/*
 * Turns the text of a banner list, from the service or from the save file, into checked entries. A
 * text that is unusable as a whole is refused first; after that a bad banner line costs only
 * itself. A line of two fields gets its name and version from its picture address, a longer one
 * carries them itself, and both pass the same name check before they are kept. The helpers share
 * no state, and the pieces they cut are views into the text they were given.
 */
#include "crosspromo/ListText.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/Log.h"

namespace game::CrossPromo {

namespace {

constexpr std::size_t kMaxNameBytes = 200;

std::string_view Trim(std::string_view text) {
    const auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Gives at least one part even for empty text, so a caller may read part 0 unchecked. Empty fields
// keep their place: "a||b" gives "a", "" and "b".
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = text.find(separator, from);
        parts.push_back(Trim(text.substr(from, at - from)));
        if (at == std::string_view::npos)
            return parts;
        from = at + 1;
    }
}

// The number must fill the text to its end: "17" and "-3" pass, while "17a", "+17", empty text and
// a value too big for Int give none.
template <class Int>
std::optional<Int> ParseDecimal(std::string_view text) {
    Int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

// Shows a piece of outside text in a log line without its control characters.
std::string Printable(std::string_view text) {
    static constexpr std::size_t kShown = 80;
    std::string out;
    for (std::size_t i = 0; i < text.size() && i < kShown; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F) {
            static constexpr char kHex[] = "0123456789ABCDEF";
            out += "\\x";
            // Byte 0x0A comes out as "\x0A": its high half 0 and its low half 10 each pick one
            // digit.
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    if (text.size() > kShown)
        out += "...";
    return out;
}

bool LooksLikeWebPage(std::string_view data) {
    // Lowering a copy of the first 4096 bytes finds "<HTML" as well, without searching a long list
    // to its end.
    std::string head(data.substr(0, 4096));
    std::transform(head.begin(), head.end(), head.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return head.find("<html") != std::string::npos || head.find("<!doctype") != std::string::npos;
}

// `from` must not be empty, or the loop would not end. The search goes on behind the inserted
// text, so `to` may itself contain `from`.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

bool IsSafeCacheName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameBytes || name == "." ||
        name.find("..") != std::string_view::npos)
        return false;
    return std::none_of(name.begin(), name.end(), [](char ch) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and count as control
        // characters without this cast.
        const auto c = static_cast<unsigned char>(ch);
        return c < 0x20 || c == 0x7F || c == '/' || c == '\\';
    });
}

std::optional<AddressName> NameFromAddress(std::string_view address) {
    if (address.empty()) {
        engine::Log::Warning("CrossPromo: empty banner url!");
        return std::nullopt;
    }
    // The exchange covers the whole address, not just the ending: "png/dog.png?3" becomes
    // "jpg/dog.jpg?3". The caller's address stays as it was and is the one logged.
    const std::string renamed = ReplaceAll(std::string(address), "png", "jpg");
    const std::size_t slash = renamed.rfind('/');
    const std::size_t query = renamed.rfind('?');
    // The last '?' has to stand behind the last '/', otherwise the name's length, query - slash -
    // 1, would wrap around to a huge value.
    if (slash == std::string::npos || query == std::string::npos || query < slash) {
        engine::Log::Warning("CrossPromo: banner url without picture name and version: " +
                             Printable(address));
        return std::nullopt;
    }
    // All that follows the '?' must be the number, so "dog.png?17" gives 17 and "dog.png?v=17" is
    // refused.
    const std::optional<std::int64_t> version =
        ParseDecimal<std::int64_t>(std::string_view(renamed).substr(query + 1));
    if (!version || *version < 0) {
        engine::Log::Warning("CrossPromo: banner url without a version number: " +
                             Printable(address));
        return std::nullopt;
    }
    // The save file keeps the name between separators and trims it when read back, so a name
    // with spaces at its ends would come back as another file.
    return AddressName{
        std::string(Trim(std::string_view(renamed).substr(slash + 1, query - slash - 1))),
        *version};
}

std::optional<ListText> ParseListText(std::string_view data, ListSource source) {
    const std::string_view from = source == ListSource::local ? "local" : "server";
    // Only the service can answer with a web page (a portal or an error page); the save file is
    // written from accepted lines, and a link of it may hold any text.
    if (data.size() < 5 || (source == ListSource::server && LooksLikeWebPage(data))) {
        engine::Log::Warning("CrossPromo: " + std::string(from) + " data empty");
        return std::nullopt;
    }
    std::string text(data);
    // Has to come before the cutting: the lines are views into `text`, which must not change from
    // then on.
    std::erase(text, '\r');
    const std::vector<std::string_view> lines = [&] {
        std::vector<std::string_view> all;
        std::size_t start = 0;
        while (start <= text.size()) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            all.emplace_back(std::string_view(text).substr(start, end - start));
            start = end + 1;
        }
        return all;
    }();
    if (lines.size() < 2) {
        engine::Log::Warning("CrossPromo: " + std::string(from) + " data lines missing");
        return std::nullopt;
    }

    ListText list;
    const std::vector<std::string_view> header = Split(Trim(lines[0]), '|');
    // Split never returns an empty vector, so header[0] exists even when the first line is blank.
    const std::optional<std::int32_t> version = ParseDecimal<std::int32_t>(header[0]);
    if (!version) {
        engine::Log::Error("CrossPromo: the " + std::string(from) +
                           " list's version is not a number: " + Printable(header[0]));
        return std::nullopt;
    }
    list.version = *version;
    if (header.size() > 1 && !header[1].empty())
        list.language = std::string(header[1]);

    for (std::size_t n = 1; n < lines.size(); ++n) {
        const std::string_view line = Trim(lines[n]);
        if (line.empty())
            continue;
        const std::vector<std::string_view> fields = Split(line, '|');
        if (fields.size() < 2)
            continue;
        ListLine entry;
        entry.index = static_cast<int>(n);
        entry.link = std::string(fields[0]);
        entry.originalURL = std::string(fields[1]);
        // The number of fields decides the form here, not `source`. A third field is taken as the
        // name, and a missing or empty fourth one leaves the version at 0.
        if (fields.size() > 2) {
            entry.local = true;
            entry.name = std::string(fields[2]);
            if (fields.size() > 3 && !fields[3].empty()) {
                const std::optional<std::int64_t> saved = ParseDecimal<std::int64_t>(fields[3]);
                if (!saved || *saved < 0) {
                    engine::Log::Warning("CrossPromo: banner line " + std::to_string(n) +
                                         " has a bad version: " + Printable(fields[3]));
                    continue;
                }
                entry.version = *saved;
            }
        } else {
            std::optional<AddressName> named = NameFromAddress(entry.originalURL);
            if (!named)
                continue;
            entry.name = std::move(named->name);
            entry.version = named->version;
        }
        // Checks the names of both forms, and also stops the empty name that an address such as
        // "x/?17" yields.
        if (!IsSafeCacheName(entry.name)) {
            engine::Log::Warning("CrossPromo: refused the banner picture name '" +
                                 Printable(entry.name) + "' (line " + std::to_string(n) + ")");
            continue;
        }
        list.lines.push_back(std::move(entry));
    }
    return list;
}

}  // namespace game::CrossPromo

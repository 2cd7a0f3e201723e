#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::CrossPromo {

// One banner line of a list text.
struct ListLine {
    std::string link;
    std::string originalURL;
    std::string name;  // checked with IsSafeCacheName
    std::int64_t version = 0;
    bool local = false;  // read in the save file's form
    int index = 0;       // the line number, from 1
};

// A banner list as the service sends it, or as the save file keeps it.
struct ListText {
    std::int32_t version = 0;
    std::optional<std::string> language;  // the save file's header only
    std::vector<ListLine> lines;
};

// Where a list text comes from: the save file or the service (named in the warnings).
enum class ListSource { local, server };

// Reads a list text. Line 0 is the header "version[|language]"; every later non-empty line is a
// banner: "link|picture address" from the service (name and version come from the address's
// last path segment, "puppy.png?17" -> "puppy.jpg" and 17), "link|address|name|version" in the
// save file. Lines that cannot be used are skipped with a log line; a text that is empty, a web
// page, has no banner line or a header that is not a number is refused (none).
std::optional<ListText> ParseListText(std::string_view data, ListSource source);

// The name and version a service line's picture address gives; none (logged) when it has none.
struct AddressName {
    std::string name;
    std::int64_t version = 0;
};
std::optional<AddressName> NameFromAddress(std::string_view address);

// Whether a picture name from a list may name a file in the cache folder: not empty, no path
// separator, no "..", no NUL or other control character, and short enough for a file name.
bool IsSafeCacheName(std::string_view name);

}  // namespace game::CrossPromo

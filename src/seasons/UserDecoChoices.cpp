/*
 * Holds pairs of object id and item id in a flat list and converts it to the savegame line and
 * back. Lookups take the first match, so Set keeps a single entry per object. Line writes the ids
 * unescaped, so they must contain neither '|' nor '/'.
 */
#include "seasons/UserDecoChoices.h"

#include <algorithm>

namespace game {

std::string_view UserDecoChoices::ItemFor(std::string_view objectId) const {
    for (const auto& [object, item] : entries_)
        if (object == objectId)
            return item;
    return {};
}

void UserDecoChoices::Set(std::string_view objectId, std::string_view itemId) {
    for (auto& [object, item] : entries_)
        if (object == objectId) {
            item = std::string(itemId);
            return;
        }
    entries_.emplace_back(std::string(objectId), std::string(itemId));
}

std::string UserDecoChoices::Line() const {
    std::string line;
    for (const auto& [object, item] : entries_) {
        line += object;
        line += '|';
        line += item;
        line += '/';
    }
    return line;
}

void UserDecoChoices::Read(std::string_view in) {
    entries_.clear();
    std::size_t start = 0;
    // The condition lets in the empty part behind the last '/': "a|b/" has size 4 and yields
    // "a|b", then an empty part at 4 that is skipped for lack of a bar; start becomes 5 and the
    // loop ends.
    while (start <= in.size()) {
        const std::size_t end = std::min(in.find('/', start), in.size());
        const std::string_view part = in.substr(start, end - start);
        start = end + 1;
        const std::size_t bar = part.find('|');
        if (bar == std::string_view::npos)
            continue;
        // Only the first two fields of a part count.
        const std::string_view object = part.substr(0, bar);
        std::string_view item = part.substr(bar + 1);
        item = item.substr(0, item.find('|'));
        Set(object, item);
    }
}

}  // namespace game

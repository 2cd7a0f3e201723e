// Feeds arbitrary bytes to the game's XML reader. Besides crashes and sanitizer findings it
// checks that the shortcut for ordinary tags builds exactly the tree the character rules build,
// and walks the result with path lookups and copies.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "loca/XMLNode.h"
#include "loca/XMLParser.h"

namespace {

// Visits every node below `node` through the public lookups, copying some of them.
void Walk(const game::XMLNode& node, int depth) {
    (void)node.text();
    (void)node.name();
    for (const game::XMLNode::Entry& entry : node.entries()) {
        if (node.Find(entry.key) != &entry.value)
            std::abort();
        const game::XMLNodeList* list = entry.value.list();
        if (list == nullptr)
            continue;
        std::string path = std::string(entry.key) + ">0";
        if (entry.key.find('>') == std::string_view::npos && node.GetNode(path) != &(*list)[0])
            std::abort();
        for (const game::XMLNode& child : *list) {
            if (depth % 4 == 0) {
                game::XMLNode copy = child;
                if (!(copy == child))
                    std::abort();
            }
            Walk(child, depth + 1);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    game::XMLParseResult quick = game::XMLParser::TryParse(text);
    game::XMLParseResult byRules = game::XMLParser::TryParseByRules(text);
    if (quick.ok() != byRules.ok() || !(quick.root == byRules.root))
        std::abort();
    Walk(quick.root, 0);
    // Paths made of the input itself: odd segments, indexes and separators.
    (void)quick.root.GetValue(text.substr(0, 64));
    (void)quick.root.GetNodeList("root>0>element");
    return 0;
}

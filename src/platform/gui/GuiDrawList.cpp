/*
 * Collects the drawing commands of a pass and puts them in back-to-front order. Add numbers
 * commands as they arrive, and SortBackToFront later rearranges them without renumbering, so
 * `order` still tells the call sequence.
 */
#include "platform/gui/GuiDrawList.h"

#include <algorithm>
#include <numeric>

namespace engine {

// The pointer leads into the vector, so a later Add, sort or Clear can invalidate it.
const GuiDrawCommand* GuiDrawList::FindText(std::string_view text) const {
    for (const GuiDrawCommand& c : commands_)
        if (c.kind == GuiCommandKind::Text && c.text == text)
            return &c;
    return nullptr;
}

const GuiDrawCommand* GuiDrawList::FindPicture(std::string_view textureName) const {
    for (const GuiDrawCommand& c : commands_)
        if (c.kind == GuiCommandKind::Picture && c.texture && c.texture->name() == textureName)
            return &c;
    return nullptr;
}

void GuiDrawList::Add(GuiDrawCommand command) {
    command.order = static_cast<int>(commands_.size());
    commands_.push_back(std::move(command));
}

void GuiDrawList::SortBackToFront() {
    auto backFirst = [](const GuiDrawCommand& a, const GuiDrawCommand& b) {
        return a.depth > b.depth;
    };
    // Most passes draw at one depth; moving the commands through a sort would change nothing.
    if (std::is_sorted(commands_.begin(), commands_.end(), backFirst))
        return;
    // The commands are large: sort their positions, then move each command once.
    std::vector<std::size_t> from(commands_.size());
    std::iota(from.begin(), from.end(), std::size_t{0});
    // Stability keeps calls of equal depth in call order: depths 0, 5, 0 give positions 1, 0, 2.
    std::stable_sort(from.begin(), from.end(), [&](std::size_t a, std::size_t b) {
        return commands_[a].depth > commands_[b].depth;
    });
    std::vector<GuiDrawCommand> sorted;
    sorted.reserve(commands_.size());
    for (std::size_t index : from)
        sorted.push_back(std::move(commands_[index]));
    // The moved-from commands are dropped here, after each position was used exactly once.
    commands_ = std::move(sorted);
}

}  // namespace engine

#include "platform/gui/GuiDrawList.h"

#include <algorithm>

namespace engine {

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
    std::stable_sort(commands_.begin(), commands_.end(), backFirst);
}

}  // namespace engine

/*
 * Builds the draw command shared by canvas graphics, lets the subclass complete it through
 * Describe, and drops commands that would show nothing.
 */
#include "platform/ui/Graphic.h"

#include <cmath>

#include "platform/SceneObject.h"
#include "platform/Transform.h"

namespace engine {

void Graphic::AppendTo(UiDrawList& list, const Rect& rect, float groupAlpha, float scale) const {
    UiDrawCommand command;
    command.rect = rect;
    // Alphas multiply: 0.5 with tint 1 in a group at 0.5 gives 0.25.
    command.color = {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b,
                     color.a * tint_.a * groupAlpha};
    command.objectName = object().name();
    command.rotation = object().transform().localEulerAngles().z;
    // Must precede the checks, which read the kind, texture and text it sets.
    Describe(command, scale);
    if (command.color.a <= 0)
        return;
    if (command.kind == UiDrawCommand::Kind::Picture && !command.texture)
        return;
    if (command.kind == UiDrawCommand::Kind::Text && command.text.empty())
        return;
    list.commands.push_back(std::move(command));
}

}  // namespace engine

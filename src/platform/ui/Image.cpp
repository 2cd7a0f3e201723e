/*
 * Loads the authored picture on waking and describes the image as that picture or, lacking one, a
 * plain rectangle.
 */
#include "platform/ui/Image.h"

#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/ui/CanvasSystem.h"

namespace engine {

void Image::Awake() {
    // A sprite set in code before waking wins over the authored path; an empty path is no error.
    if (sprite_ || spriteAsset_.empty())
        return;
    if (CanvasSystem* system = CanvasSystem::Current())
        sprite_ = system->LoadTexture(spriteAsset_.path);
    if (!sprite_)
        Log::Warning("Image \"" + object().name() + "\": picture \"" + spriteAsset_.path +
                     "\" could not be loaded; showing its colour only");
}

void Image::Describe(UiDrawCommand& command, float) const {
    if (sprite_) {
        command.kind = UiDrawCommand::Kind::Picture;
        command.texture = sprite_;
    } else {
        command.kind = UiDrawCommand::Kind::Rectangle;
    }
}

}  // namespace engine

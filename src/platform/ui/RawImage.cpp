/*
 * Loads the authored picture on waking and describes it with the part selected by uvRect.
 */
#include "platform/ui/RawImage.h"

#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/ui/CanvasSystem.h"

namespace engine {

void RawImage::Awake() {
    if (texture_ || textureAsset_.empty())
        return;
    if (CanvasSystem* system = CanvasSystem::Current())
        texture_ = system->LoadTexture(textureAsset_.path);
    if (!texture_)
        Log::Warning("RawImage \"" + object().name() + "\": picture \"" + textureAsset_.path +
                     "\" could not be loaded");
}

void RawImage::Describe(UiDrawCommand& command, float) const {
    command.kind = UiDrawCommand::Kind::Picture;
    // May be null; Graphic::AppendTo then drops the command, so unlike Image no coloured rectangle
    // appears.
    command.texture = texture_;
    command.uvRect = uvRect;
}

}  // namespace engine

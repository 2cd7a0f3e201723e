#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Reflection.h"

namespace game {

// On a UI button: every click plays the game's button sound.
class ClickSound : public engine::Component {
    ENGINE_COMPONENT(ClickSound)
  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    int listener_ = 0;
};

// On a canvas drawn by the camera "CanvasCamera": keeps that UI in step with the GUI pass. The
// renderer draws every camera each frame, so this only has to find the camera and keep it on.
class RenderActiveCanvas : public engine::Component {
    ENGINE_COMPONENT(RenderActiveCanvas)
  protected:
    void OnEnable() override;
};

// On a loading image: black for the distribution channel "MI", white otherwise.
class HideLoadingImage : public engine::Component {
    ENGINE_COMPONENT(HideLoadingImage)
  public:
    engine::Color hideColor = engine::Color::Black();
    engine::Color showColor = engine::Color::White();
    std::string distributionChannel;  // the advertising setting this build runs with

    template <class V>
    void Fields(V& v) {
        v("hideColor", hideColor);
        v("showColor", showColor);
        v("distributionChannel", distributionChannel);
    }

    engine::Color ChosenColor() const {
        return distributionChannel == "MI" ? hideColor : showColor;
    }

  protected:
    void Start() override;
};

}  // namespace game

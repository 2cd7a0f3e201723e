#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Reflection.h"

namespace game {

class IMinigame;

// The full-screen cover that hides scene changes: it fades to opaque before a scene is left and
// back to transparent once the next one is ready, telling the active minigame about the fade.
class ScreenOverlay : public engine::Component {
    ENGINE_COMPONENT(ScreenOverlay)
  public:
    float fadeTime = 0.5f;
    engine::AssetPath texture;
    int guiDepth = -10;
    float startAlpha = 1;

    template <class V>
    void Fields(V& v) {
        v("fadeTime", fadeTime);
        v("texture", texture);
        v("guiDepth", guiDepth);
        v("startAlpha", startAlpha);
    }

    float alpha = 1;
    float speed = 1;
    bool fadeOut = true;  // true: towards transparent

    void FadeOut(bool towardsTransparent) { fadeOut = towardsTransparent; }
    float GetAlpha() const { return alpha; }
    void SetMinigame(IMinigame* minigame);
    void Step(float deltaTime);

    // The picture scaled by one factor until it covers the whole screen, centred, so that it is
    // cropped on the longer side and never stretched (real pixels).
    static engine::Rect CoverRect(float width, float height, float realWidth, float realHeight);

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnGui() override;

  private:
    IMinigame* minigame() const;
    engine::Handle<engine::Component> minigame_;
};

// The cover over the game until the first scene is ready; it fades once and removes itself.
class StartOverlay : public engine::Component {
    ENGINE_COMPONENT(StartOverlay)
  public:
    float fadeTime = 0.5f;
    engine::AssetPath texture;

    template <class V>
    void Fields(V& v) {
        v("fadeTime", fadeTime);
        v("texture", texture);
    }

    float alpha = 1;
    float speed = 1;
    bool fadeOut = false;

    void FadeOut() { fadeOut = true; }
    void Step(float deltaTime);

  protected:
    void Start() override;
    void Update() override;
    void OnGui() override;

  private:
    bool drawnFaded_ = false;
};

}  // namespace game

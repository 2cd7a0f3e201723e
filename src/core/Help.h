#pragma once

#include "gui/FocusReceiver.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Reflection.h"
#include "platform/gui/GuiStyle.h"
#include "platform/image/Texture.h"

namespace game {

// The help overlay: one explanatory picture per minigame over a darkened screen.
class Help : public engine::Component, public FocusReceiver {
    ENGINE_COMPONENT(Help)
  public:
    // Seconds for a full fade.
    float fadeTime = 0.3f;
    engine::GuiStyle styleBtnHelp;
    engine::Vec2 offsetBtnHelp{0, 0};
    // Darkness of the background at full alpha; halfway through a fade 0.7 yields 0.35.
    float bgAlpha = 0.7f;
    // When empty, the screen behind the picture is not darkened.
    engine::AssetPath texBG;
    engine::GuiStyle styleBtnClose;
    engine::Vec2 offsetBtnClose{0, 0};

    template <class V>
    void Fields(V& v) {
        v("fadeTime", fadeTime);
        v("styleBtnHelp", styleBtnHelp);
        v("offsetBtnHelp", offsetBtnHelp);
        v("bgAlpha", bgAlpha);
        v("texBG", texBG);
        v("styleBtnClose", styleBtnClose);
        v("offsetBtnClose", offsetBtnClose);
    }

    engine::TexturePtr texPicture;
    float alpha = 0;
    bool show = false;
    float speed = 1;
    // In real pixels like rectBG, whereas rectButton is in scaled units.
    engine::Rect rectHelp;
    engine::Rect rectButton;
    engine::Rect rectBG;

    static Help* instance();
    void Show(bool showHelp) { show = showHelp; }
    bool IsVisible() const { return alpha > 0; }
    void SetTexture(engine::TexturePtr texture);
    // The picture read from the data folder only while the help is shown, and let go once it has
    // faded away (help is rarely opened; the picture is a large one).
    void SetPicture(const engine::AssetPath& path);
    const engine::AssetPath& picturePath() const { return picturePath_; }
    const engine::Rect& GetButtonRect() const { return rectButton; }
    void OnGetFocus() override;
    void Step(float deltaTime);
    // Where a picture of this size is shown on a screen of the given real size.
    static engine::Rect FitPicture(float width, float height, float realWidth, float realHeight);

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnGui() override;

  private:
    void UsePicture(engine::TexturePtr texture);
    void ReleasePicture();

    engine::AssetPath picturePath_;
    bool pictureCached_ = false;  // read for the help and not let go of yet
};

}  // namespace game

#pragma once

#include <array>
#include <vector>

#include "gui/FocusReceiver.h"
#include "items/HudView.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Reflection.h"
#include "platform/gui/GuiStyle.h"

namespace engine {
class GuiSystem;
}

namespace game {

// The head-up display: the progress bar and bell, the help, decoration, interaction and map
// buttons, and the frame shown in decoration mode.
class HUD : public engine::Component, public FocusReceiver, public HudView {
    ENGINE_COMPONENT(HUD)
  public:
    enum class ButtonID { undef = 0, help = 1, deco = 2, interaction = 3, map = 4 };

    engine::GuiStyle styleBtnHelp;
    engine::GuiStyle styleBtnDeco;
    engine::GuiStyle styleBtnInteraction;
    engine::GuiStyle styleBtnMap;
    std::vector<engine::AssetPath> texDecoFrame;  // eight frame pieces

    template <class V>
    void Fields(V& v) {
        v("styleBtnHelp", styleBtnHelp);
        v("styleBtnDeco", styleBtnDeco);
        v("styleBtnInteraction", styleBtnInteraction);
        v("styleBtnMap", styleBtnMap);
        v("texDecoFrame", texDecoFrame);
    }

    engine::Rect rectBtnLeft;
    engine::Rect rectBtnMiddle;
    engine::Rect rectBtnInteraction;
    engine::Rect rectBtnRight;
    std::array<engine::Rect, 8> rectDecoFrame{};
    ButtonID lastButton = ButtonID::undef;
    float alpha = 0;

    static HUD* instance();
    const engine::Rect& GetRectBtnDeco() const { return rectBtnMiddle; }
    const engine::Rect& GetRectMapButton() const { return rectBtnRight; }
    void OnGetFocus() override;
    // What the items ask of the HUD: the decoration button, and whether help or the map covers
    // the room.
    engine::Rect DecoButtonRect() const override { return rectBtnMiddle; }
    bool CoversRoom() const override;

    // The button rectangles (scaled units) for a scaled screen width.
    void LayoutButtons(float scaledWidth);
    // The frame pieces (real pixels) for pieces of the given pixel sizes.
    void LayoutFrame(const std::array<engine::Vec2, 8>& sizes, float factor, float realWidth,
                     float realHeight);
    void Step(float deltaTime);

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnGui() override;
    void OnDestroy() override;

  private:
    void Layout();
    // The frame round the room and the button back to the puppy, drawn while decorating.
    void DrawDecoMode(engine::GuiSystem& gui);
    bool DrawButton(const engine::Rect& rect, const engine::GuiStyle& style);
    void Press(ButtonID button);
    int resolutionHook_ = 0;
};

}  // namespace game

#pragma once

#include <vector>

#include "gui/UIpos.h"
#include "minigames/stroke/StrokeBarIconset.h"
#include "minigames/stroke/StrokeMode.h"
#include "platform/Component.h"
#include "platform/Reflection.h"

namespace game {

// The progress bar at the bottom left that stroking fills and washing shows its steps in: a
// frame, a fill stretched to the progress and the icon of the mode. On the game-logic object;
// slides in from below the screen and out again.
class StrokeBar : public engine::Component {
    ENGINE_COMPONENT(StrokeBar)
  public:
    static constexpr float kSlideSpeed = 3;

    engine::AssetPath background;  // its size is the bar's size
    engine::AssetPath bar;
    float offsetBar_x = 0;
    float offsetBar_y = 0;
    float offsetIcon_x = 0;
    float offsetIcon_y = 0;
    std::vector<StrokeBarIconset> icons;

    template <class V>
    void Fields(V& v) {
        v("background", background);
        v("bar", bar);
        v("offsetBar_x", offsetBar_x);
        v("offsetBar_y", offsetBar_y);
        v("offsetIcon_x", offsetIcon_x);
        v("offsetIcon_y", offsetIcon_y);
        v("icons", icons);
    }

    UIpos posBg;
    engine::AssetPath icon;  // empty: none
    float progress = 0;
    float factor = 1;

    // The bar of the current engine; null without one.
    static StrokeBar* instance();

    void Show(bool show, StrokeMode mode);
    void Show(bool show) { posBg.SetOnOff(show); }
    // The icon of the last entry of `icons` for `mode`; none when no entry has it.
    void SetMode(StrokeMode mode);
    void SetProgress(float p) { progress = p; }
    bool IsVisible() const { return posBg.IsVisible(); }
    bool IsReady() const { return posBg.IsReady(); }
    // Slid out completely.
    bool IsHidden() const { return posBg.fadeState <= 0 && !posBg.IsOn(); }

    // Places the bar for a screen of this height in real pixels.
    void Layout(float windowHeight);

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnGui() override;
    void OnDestroy() override;
};

}  // namespace game

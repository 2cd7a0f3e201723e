#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Reflection.h"
#include "platform/SceneObject.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Graphic.h"

namespace engine {

// How a selectable finds its neighbour for a navigation step. The values are flags:
// `Automatic` is `Horizontal` and `Vertical` together.
enum class NavigationMode { None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4 };
template <>
struct EnumNames<NavigationMode> {
    static constexpr std::string_view names[] = {"None", "Horizontal", "Vertical", "Automatic",
                                                 "Explicit"};
};

class Selectable;

struct Navigation {
    NavigationMode mode = NavigationMode::Automatic;
    // The neighbours in explicit mode.
    ComponentRef<Selectable> selectOnUp;
    ComponentRef<Selectable> selectOnDown;
    ComponentRef<Selectable> selectOnLeft;
    ComponentRef<Selectable> selectOnRight;

    template <class V>
    void Fields(V& v) {
        v("mode", mode);
        v("selectOnUp", selectOnUp);
        v("selectOnDown", selectOnDown);
        v("selectOnLeft", selectOnLeft);
        v("selectOnRight", selectOnRight);
    }
};

enum class SelectionTransition { None, ColorTint };
template <>
struct EnumNames<SelectionTransition> {
    static constexpr std::string_view names[] = {"None", "ColorTint"};
};

// The tints of the target graphic per state.
struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;

    template <class V>
    void Fields(V& v) {
        v("normalColor", normalColor);
        v("highlightedColor", highlightedColor);
        v("pressedColor", pressedColor);
        v("selectedColor", selectedColor);
        v("disabledColor", disabledColor);
        v("colorMultiplier", colorMultiplier);
    }
};

// A canvas element that can be selected (by pointer, or by navigation from keys and gamepads),
// shows its state by tinting its target graphic and moves the selection on navigation events.
// Interaction also needs the canvas groups above to be interactable.
class Selectable : public Component,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public SelectHandler,
                   public DeselectHandler,
                   public MoveHandler {
    ENGINE_COMPONENT(Selectable)
  public:
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable = true;
    SelectionTransition transition = SelectionTransition::ColorTint;
    ColorBlock colors;
    ComponentRef<Graphic> targetGraphic;  // the graphic on the own object when unset
    Navigation navigation;

    template <class V>
    void Fields(V& v) {
        SelectableFields(v);
    }
    template <class V>
    void SelectableFields(V& v) {
        v("interactable", interactable);
        v("transition", transition);
        v("colors", colors);
        v("targetGraphic", targetGraphic);
        v("navigation", navigation);
    }

    // Its own flag, being active and enabled, and the canvas groups above all allow it.
    bool IsInteractable() const;
    bool IsActive() const { return isActiveAndEnabled(); }
    void SetInteractable(bool value) { interactable = value; }
    State currentState() const;
    Graphic* graphic() const;

    // Makes this the event system's selected object.
    virtual void Select();

    // The neighbour for a navigation step: the explicit one in explicit mode, else the nearest
    // usable selectable in that direction when the mode allows the axis, else none.
    virtual Selectable* FindSelectableOnLeft();
    virtual Selectable* FindSelectableOnRight();
    virtual Selectable* FindSelectableOnUp();
    virtual Selectable* FindSelectableOnDown();
    // The best interactable selectable (navigation not None) in a direction (canvas space, y
    // up), judged by the rectangles: ahead of this one's edge, near and in line.
    Selectable* FindSelectable(Vec2 direction);

    void SetExplicitNeighbours(Selectable* up, Selectable* down, Selectable* left,
                               Selectable* right);

    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;

    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }
    bool hasSelection() const { return hasSelection_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    // Applies the state's tint now.
    void ApplyTransition();
    // Shows the pressed look for a moment (a submit from keys or a gamepad).
    void FlashPressed(float seconds);
    void Navigate(AxisEventData& eventData, Selectable* target);

  private:
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool hasSelection_ = false;
    float pressedFlash_ = 0;
};

}  // namespace engine

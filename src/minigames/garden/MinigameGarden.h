/*
 * Holds the garden walk's tunable values, its running state and the entry points that drive it.
 * Fields() hands the tunables to a visitor and then checks two of them, while the state declared
 * after it never passes through there. Finger, drag, focus, item and animation-complete events
 * come in through the base interfaces, and the engine's own callbacks are the protected overrides.
 * Handlers and per-frame code share the same members, so a change to one of these can affect both.
 */
#pragma once

#include <string>
#include <vector>

#include "gui/FocusReceiver.h"
#include "gui/UIpos.h"
#include "items/InventoryEvents.h"
#include "minigames/IMinigame.h"
#include "minigames/garden/MoveRange.h"
#include "platform/Gestures.h"
#include "platform/Handle.h"

namespace game {

// Forward declarations are enough here because AddArea and AddTarget take these types by
// reference; a member held by value would need the full definition.
class GardenArea;
class GardenTarget;

// The garden walk: the puppy runs towards the ground under the finger, turning and speeding
// up smoothly, kept inside the walkable area and out of the obstacles. A warm-or-cold bar
// fills as it nears the hidden target; there it relieves itself (cleaned up with the bag),
// rolls in the dirt, digs up an item, or finds an Easter gift; then a new target is chosen.
class MinigameGarden : public IMinigame,
                       public FocusReceiver,
                       public ItemArrivedListener,
                       public PoseAndDanceCompleteAction,
                       public engine::FingerDownListener,
                       public engine::FingerUpListener,
                       public engine::DragListener {
    ENGINE_COMPONENT(MinigameGarden)
  public:
    enum class SniffTargetType { undef = 0, shit = 1, dirt = 2, dig = 3, easter = 4 };
    struct Circle {
        // The second component of this Vec2 holds z, not height: the world point (1, 0, 4) has the
        // ground position (1, 4). Convert with care when mixing it with the Vec3 positions below.
        engine::Vec2 centre{0, 0};  // x, z
        float radius = 0;
    };
    // A rectangle on the ground: x, z of its corner with the smaller values, and its extent.
    using GroundRect = engine::Rect;

    engine::AssetPath texBar;
    engine::AssetPath texBarBg;
    engine::AssetPath texSymbol;
    engine::AssetPath texHint;
    // Ordered from the band nearest the target to the farthest. Ranges 2, 5, 9 pass the check in
    // Fields(), as do equal neighbours such as 2, 5, 5, but 2, 9, 5 is refused because 5 is less
    // than the 9 before it.
    std::vector<MoveRange> moveRanges;
    float offsetBar_x = 0;
    float offsetBar_y = 0;
    float offsetIcon_x = 0;
    float offsetIcon_y = 0;
    float offsetHint_x = 0;
    float offsetHint_y = 0;
    float targetRange = 0.2f;
    float dogTurnSpeed = 20;
    float dogAcceleration = 1;
    float minTargetDistance = 5;
    // Fields() refuses zero and negative values, so a replacement has to stay above 0.
    float maxDistanceToShow = 10;
    engine::AssetPath soundTarget;
    engine::AssetPath soundItem;
    int xpDirt = 2;
    int xpShit = 3;
    engine::AssetPath idleSound;
    engine::TemplateRef templateEasterGift;
    engine::TemplateRef templateShit;
    engine::TemplateRef templateDig;
    engine::TemplateRef templateDigWinter;
    // These names have working defaults, so they hold even when the data doesn't set them; the
    // asset paths and templates above start out empty.
    std::string nameWinterScene = "mydog_garden_winter";
    std::string aniDig = "garden_dig";
    std::string aniShit = "garden_shit";
    std::string aniDirt = "garden_getdirty";
    std::string aniEaster = "dance_02";

    // The quoted names are what the visitor sees, so renaming a member leaves its data name alone,
    // while changing the string changes the key. A new tunable has to be added here as well as
    // declared, or no visitor will reach it.
    template <class V>
    void Fields(V& v) {
        IMinigame::Fields(v);
        v("texBar", texBar);
        v("texBarBg", texBarBg);
        v("texSymbol", texSymbol);
        v("texHint", texHint);
        v("moveRanges", moveRanges);
        v("offsetBar_x", offsetBar_x);
        v("offsetBar_y", offsetBar_y);
        v("offsetIcon_x", offsetIcon_x);
        v("offsetIcon_y", offsetIcon_y);
        v("offsetHint_x", offsetHint_x);
        v("offsetHint_y", offsetHint_y);
        v("targetRange", targetRange);
        v("dogTurnSpeed", dogTurnSpeed);
        v("dogAcceleration", dogAcceleration);
        v("minTargetDistance", minTargetDistance);
        v("maxDistanceToShow", maxDistanceToShow);
        v("soundTarget", soundTarget);
        v("soundItem", soundItem);
        v("xpDirt", xpDirt);
        v("xpShit", xpShit);
        v("idleSound", idleSound);
        v("templateEasterGift", templateEasterGift);
        v("templateShit", templateShit);
        v("templateDig", templateDig);
        v("templateDigWinter", templateDigWinter);
        v("nameWinterScene", nameWinterScene);
        v("aniDig", aniDig);
        v("aniShit", aniShit);
        v("aniDirt", aniDirt);
        v("aniEaster", aniEaster);
        // The checks come after the v() calls so that they see values a loading visitor has just
        // written. Starting at 1 keeps i - 1 in bounds and lets an empty or one-band list pass;
        // the break reports just the first band out of order.
        for (std::size_t i = 1; i < moveRanges.size(); ++i)
            if (moveRanges[i].range < moveRanges[i - 1].range) {
                v.Fail("moveRanges", "the speed bands must come in increasing range");
                break;
            }
        // Written as a negated comparison so that NaN fails too; a plain `<= 0` test would let it
        // through.
        if (!(maxDistanceToShow > 0))
            v.Fail("maxDistanceToShow", "must be positive");
    }

    float distance = 0;
    float dogDirection = 0;
    bool moveDog = false;
    engine::Vec3 targetPosition{0, 0, 0};
    // Stays undef until a target has been chosen, so code reading it must allow for that value.
    SniffTargetType targetType = SniffTargetType::undef;
    // Both indices start at -1, which can't be mistaken for finger 0.
    int lastFingerIndex = -1;
    int fingerIndex = -1;
    engine::Vec2 fingerPosition{0, 0};
    engine::Vec3 hitPosition{0, 0, 0};
    engine::Vec2 moveVector{0, 0};
    std::vector<Circle> colCircles;
    std::vector<GroundRect> colRects;
    bool hasMoveRect = false;
    GroundRect moveRect;
    // Handles, not owning pointers: resolve one with get() and test the result for null before
    // use, since the object may no longer exist.
    std::vector<engine::Handle<engine::SceneObject>> targetsDig, targetsDirt, targetsShit,
        targetsEaster;
    engine::Handle<engine::SceneObject> activeEasterGift;
    bool collided = false;
    bool busy = false;
    engine::Rect rectHint;
    bool showHint = false;
    engine::Vec3 actPosition{0, 0, 0};
    engine::Vec3 lastDigPosition{0, 0, 0};
    float actSpeed = 0;
    float targetSpeed = 0;
    int actMoveMode = 0;
    engine::Handle<engine::SceneObject> camTargets[2];
    UIpos rectBgBar;
    engine::Handle<engine::SceneObject> camRoot;

    void AddArea(const GardenArea& area);
    void AddTarget(const GardenTarget& target);
    void OnItemCollected() override;
    void OnGetFocus() override;
    void SetTarget();
    void SetMoveMode(float d);
    bool CheckPosition(engine::Vec3 p) const;
    void SetCollide(bool c);
    void StartTargetAction();
    void ComputeDogDirection();
    void SetupEasterTarget(engine::Vec3 position, engine::Quat rotation);
    // One frame, `deltaTime` seconds long.
    void Step(float deltaTime);

    void OnFingerDown(const engine::FingerEvent& finger) override;
    void OnFingerUp(const engine::FingerEvent& finger) override;
    void OnDrag(const engine::DragGesture& drag) override;

    void DeInit() override;
    // Dragging or cancelling an item has no effect in the garden; of the three item events, the
    // drop alone has a handler with a body elsewhere.
    void OnItemDrag(const InteractionItem&) override {}
    void OnItemDrop(const InteractionItem& _item, engine::Vec2 _position) override;
    void OnItemCancel(const InteractionItem&) override {}
    void OnIdleAnimation() override {}
    void OnActionComplete() override;
    // Constant, so the standard buttons stay visible even while `busy` is set.
    bool StandardButtonsVisible() override { return true; }
    void OnEscape() override {}
    bool IsInIdleState() override;
    void OnFade(float _alpha) override;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnGui() override;
    void OnDestroy() override;

  private:
    void PlayBand();
    void BackToWalking();
    void MoveCameraToStart();
    void TraceTarget() const;
    void ShowOnScreenOnceSettled(std::string_view event, engine::Vec3 where);

    // An owning string, because the string_view taken by ShowOnScreenOnceSettled merely borrows
    // its text and could dangle if kept for a later frame.
    std::string traceWhenSettled_;
    engine::Vec3 traceWhere_{0, 0, 0};
};

}  // namespace game

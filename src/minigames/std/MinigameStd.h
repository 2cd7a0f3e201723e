#pragma once

#include <string>

#include "base/DogEvents.h"
#include "gui/FocusReceiver.h"
#include "minigames/IMinigame.h"
#include "minigames/std/SwipeAction.h"
#include "minigames/std/TrackActions.h"
#include "platform/Gestures.h"
#include "platform/Handle.h"

namespace game {

struct InteractionItem;

// The living room, the hub of the game: food and toys from the inventory panel, swipes and taps
// on the dog, the level gifts, and a finger held on the dog leads to stroking. Everything waits
// for the dog's animations: an item or a swipe only starts one, and the XP comes when it reports
// that the action is complete.
class MinigameStd : public IMinigame,
                    public FocusReceiver,
                    public engine::TapListener,
                    public engine::DragListener,
                    public engine::SwipeListener,
                    public GiftCollectedListener,
                    public SleepInListener {
    ENGINE_COMPONENT(MinigameStd)
  public:
    enum class ActionType { undef = 0, item = 1, swipe = 2 };

    engine::TemplateRef templateGift;
    std::string stdDragAni;
    std::string stdDragLoopAni;
    std::string stdCancelAni;
    float dragToStrokeTime = 1;
    float barkOnIdleTime = 20;
    std::string idFirstDeco;
    engine::AssetPath spriteFirstDeco;
    SwipeAction swipeUp, swipeDown, swipeLeft, swipeRight, swipeTap;
    engine::AssetPath soundGifts;

    template <class V>
    void Fields(V& v) {
        IMinigame::Fields(v);
        v("templateGift", templateGift);
        v("stdDragAni", stdDragAni);
        v("stdDragLoopAni", stdDragLoopAni);
        v("stdCancelAni", stdCancelAni);
        v("dragToStrokeTime", dragToStrokeTime);
        v("barkOnIdleTime", barkOnIdleTime);
        v("idFirstDeco", idFirstDeco);
        v("spriteFirstDeco", spriteFirstDeco);
        v("swipeUp", swipeUp);
        v("swipeDown", swipeDown);
        v("swipeLeft", swipeLeft);
        v("swipeRight", swipeRight);
        v("swipeTap", swipeTap);
        v("soundGifts", soundGifts);
    }

    // Run-time state. `lastGivenItem` points into the catalogue, which lives for the run.
    const InteractionItem* lastGivenItem = nullptr;
    SwipeAction lastSwipeAction;
    ActionType lastAction = ActionType::undef;
    float wantsStrokeCounter = 0;
    bool dragOverDog = false;
    float barkTimer = 0;
    TrackActionCounts trackActions{};

    engine::SceneObject* lastToy() const { return lastToy_.get(); }
    engine::SceneObject* objectGift() const { return objectGift_.get(); }

    void OnGetFocus() override;
    void OnTap(const engine::TapGesture& tap) override;
    void OnDrag(const engine::DragGesture& drag) override;
    void OnSwipe(const engine::SwipeGesture& swipe) override;
    void OnGiftCollected() override;
    void OnSleepIn() override;

    void DeInit() override;
    void OnItemDrag(const InteractionItem& _item) override;
    void OnItemDrop(const InteractionItem& _item, engine::Vec2 _position) override;
    void OnItemCancel(const InteractionItem& _item) override;
    void OnIdleAnimation() override;
    void OnActionStart() override;
    void OnActionComplete() override;
    bool StandardButtonsVisible() override;
    void OnEscape() override {}
    bool IsInIdleState() override;

    // One frame of the room's work, `deltaTime` seconds long.
    void Step(float deltaTime);

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    // The drag animations of a food or toy picked up while the dog is idle.
    void StartDragAnimations(const InteractionItem& item);
    // A swipe or tap on the dog chose `action`; `kind` is what it counts as.
    void ChooseReaction(const SwipeAction& action, TrackActions kind);
    void DestroyLastToy();
    void Count(TrackActions kind);

    TrackActions lastSwipeKind_ = TrackActions::tap;
    engine::Handle<engine::SceneObject> lastToy_;
    engine::Handle<engine::SceneObject> objectGift_;
};

}  // namespace game

/*
 * Declares the trampoline minigame: the settings read from its template, the state of the running
 * flight and the hooks through which engine and host drive it. Fields loads the settings and then
 * checks them, so a bad table is reported on loading. Taps, swipes and finished clips arrive
 * through the listener overrides and change the flight state, which Step and OnGui then work from.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gui/FocusReceiver.h"
#include "gui/UIpos.h"
#include "minigames/IMinigame.h"
#include "platform/Gestures.h"
#include "platform/Handle.h"

namespace game {

// The trampoline: the puppy bounces in a sine-shaped flight. A tap in the lower half of the
// screen while it lands sends it one height higher (four heights), a landing without one drops
// it to the lowest. At the top height a row of swipes is offered; swiped right before the next
// landing, the puppy performs a trick at the top of the following jump for fun XP.
class MinigameTrampolin : public IMinigame,
                          public FocusReceiver,
                          public engine::FingerDownListener,
                          public engine::SwipeListener {
    ENGINE_COMPONENT(MinigameTrampolin)
  public:
    // The order of one bounce: rising, turning at the peak, falling, and landing until the next
    // take-off. Tap handling and Step both depend on down2up.
    enum class FlightState { up = 0, up2down = 1, down = 2, down2up = 3 };
    // The answer to one offered gesture. Only an empty slot takes a swipe.
    enum class GestureState { empty = 0, complete = 1, wrong = 2 };
    static constexpr int kLevels = 4;
    static constexpr int kGestureKinds = 4;  // 0 up, 1 right, 2 down, 3 left

    std::vector<engine::AssetPath> texGestures;  // per gesture id
    std::vector<engine::AssetPath> texGesturesComplete;
    std::vector<engine::AssetPath> texGesturesWrong;
    float symbolMargin = 0;
    // How far the puppy rises above nullPos at the peak.
    std::vector<float> jumpHeight;  // per height level
    // How far the camera anchor of the level rises at the peak, in step with the puppy.
    std::vector<float> camJumpHeight;
    std::vector<float> jumpSpeed;  // radians per second; a whole flight is pi
    int xp = 2;
    int gesturesPerTrick = 3;
    // Clips "trampolin_1" up to this number must exist on the dog.
    int numAvailableTricks = 4;
    // Scene objects the camera follows at the second to fourth height; the lowest uses
    // cameraPosition.
    std::string cameraPosition2;
    std::string cameraPosition3;
    std::string cameraPosition4;
    engine::AssetPath texHelp;
    engine::AssetPath texBar;
    engine::AssetPath texBarBg;
    float offsetBar_x = 0;
    float offsetBar_y = 0;
    // Shown while a tap counts; texSymbolOff takes its place for the rest of the bounce.
    engine::AssetPath texSymbol;
    engine::AssetPath texSymbolOff;
    float offsetSymbolTop_x = 0;
    float offsetSymbolTop_y = 0;
    float offsetSymbolBottom_x = 0;
    float offsetSymbolBottom_y = 0;
    engine::AssetPath sndJumpGood;
    engine::AssetPath sndGestureGood;
    engine::AssetPath sndGestureBad;
    engine::AssetPath sndTrampolin;

    template <class V>
    void Fields(V& v) {
        IMinigame::Fields(v);
        v("texGestures", texGestures);
        v("texGesturesComplete", texGesturesComplete);
        v("texGesturesWrong", texGesturesWrong);
        v("symbolMargin", symbolMargin);
        v("jumpHeight", jumpHeight);
        v("camJumpHeight", camJumpHeight);
        v("jumpSpeed", jumpSpeed);
        v("xp", xp);
        v("gesturesPerTrick", gesturesPerTrick);
        v("numAvailableTricks", numAvailableTricks);
        v("cameraPosition2", cameraPosition2);
        v("cameraPosition3", cameraPosition3);
        v("cameraPosition4", cameraPosition4);
        v("texHelp", texHelp);
        v("texBar", texBar);
        v("texBarBg", texBarBg);
        v("offsetBar_x", offsetBar_x);
        v("offsetBar_y", offsetBar_y);
        v("texSymbol", texSymbol);
        v("texSymbolOff", texSymbolOff);
        v("offsetSymbolTop_x", offsetSymbolTop_x);
        v("offsetSymbolTop_y", offsetSymbolTop_y);
        v("offsetSymbolBottom_x", offsetSymbolBottom_x);
        v("offsetSymbolBottom_y", offsetSymbolBottom_y);
        v("sndJumpGood", sndJumpGood);
        v("sndGestureGood", sndGestureGood);
        v("sndGestureBad", sndGestureBad);
        v("sndTrampolin", sndTrampolin);
        // The checks follow the reads above because they look at the loaded values.
        CheckLevels(v, "jumpHeight", jumpHeight);
        CheckLevels(v, "camJumpHeight", camJumpHeight);
        CheckLevels(v, "jumpSpeed", jumpSpeed);
        // The two height tables may be left out, since LevelValue then gives 0. A speed of 0 would
        // never bring the puppy down, so this table must be given.
        v.Require("jumpSpeed");
        for (float speed : jumpSpeed)
            if (speed <= 0) {
                v.Fail("jumpSpeed", "every level needs a positive speed");
                break;
            }
        if (gesturesPerTrick < 1)
            v.Fail("gesturesPerTrick", "must be at least 1");
        if (numAvailableTricks < 1)
            v.Fail("numAvailableTricks", "must be at least 1");
    }

    // Phase of the flight in radians, from 0 at take-off to pi at landing.
    float actJumpProgress = 0;
    // Index of the height level, 0 to kLevels - 1.
    int actJumpHeight = 0;
    // Rest position of the puppy, the base of each flight.
    engine::Vec3 nullPos{0, 0, 0};
    FlightState state = FlightState::up;
    engine::Rect rectClick;
    engine::Rect rectHelp;
    std::vector<engine::Rect> rectSymbols;
    // A tap was taken during the present landing.
    bool wasClicked = false;
    // A row of gestures is on offer and swipes are judged against it.
    bool trickActive = false;
    // The last gesture was right, whatever came before. It also counts as a tap on landing, so
    // trickFailed has to be checked as well before a trick is performed.
    bool trickCompleted = false;
    bool trickFailed = false;
    // Set with a trick so that its clip runs on over the peak; Step clears it there.
    bool skipUpToDown = false;
    UIpos rectBgBars[2];
    engine::Rect barIcon[4];
    // The hint to tap, dropped for good once the top height is reached.
    bool showHelp = true;
    // Null for a level without an anchor in the scene.
    engine::Handle<engine::SceneObject> cams[kLevels];
    engine::Vec3 camPositions[kLevels] = {};
    // Gesture ids in the order they must be swiped, as long as gestureStates.
    std::vector<int> trickGestures;
    std::vector<GestureState> gestureStates;
    engine::Handle<engine::SceneObject> objTrampolin;

    // One step of the flight, `dt` seconds long (the fixed physics step).
    void Step(float dt);
    void CreateTrick();

    void OnGetFocus() override;
    void OnFingerDown(const engine::FingerEvent& finger) override;
    void OnSwipe(const engine::SwipeGesture& swipe) override;
    void OnAnimationComplete(std::string_view _id) override;
    void OnDecoMode(bool _decoActive) override;

    void DeInit() override;
    void OnItemDrag(const InteractionItem&) override {}
    void OnItemDrop(const InteractionItem&, engine::Vec2) override {}
    void OnItemCancel(const InteractionItem&) override {}
    void OnIdleAnimation() override {}
    void OnActionComplete() override {}
    bool StandardButtonsVisible() override;
    void OnEscape() override {}
    bool IsInIdleState() override;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnGui() override;
    void OnDestroy() override;

  private:
    // Checks a table only if the template names it: three values fail, a missing table passes.
    template <class V>
    static void CheckLevels(V& v, std::string_view name, const std::vector<float>& values) {
        if (v.Has(name) && values.size() != kLevels)
            v.Fail(name, "needs one value per height level (4)");
    }
    float LevelValue(const std::vector<float>& values) const;
    void Land();
    void OnBounceFinished();
    void PlaceCameraAnchor();
};

}  // namespace game

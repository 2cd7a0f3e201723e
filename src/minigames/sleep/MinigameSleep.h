/*
 * Declares a minigame that listens for taps, wake-up and sleep-in events and can receive focus.
 * Its settings pass through Fields, base class first, while the state, the logo position and the
 * particle handle stay outside it as run-time values. Item, idle-animation, action-complete and
 * escape callbacks do nothing here, and the minigame reports neither an idle state nor standard
 * buttons.
 */
#pragma once

#include "base/DogEvents.h"
#include "gui/FocusReceiver.h"
#include "gui/UIpos.h"
#include "minigames/IMinigame.h"
#include "platform/Gestures.h"
#include "platform/Handle.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// The bedroom and title screen: the puppy asleep in its basket under the game's logo. A tap
// wakes it; when its wake-up animation reports, the game goes on to `leaveTo`.
class MinigameSleep : public IMinigame,
                      public FocusReceiver,
                      public engine::TapListener,
                      public WakeUpListener,
                      public SleepInListener {
    ENGINE_COMPONENT(MinigameSleep)
  public:
    // The numbers are explicit and have a gap between 0 and 3, so code must not step through them
    // by counting.
    enum class State { undef = 0, waitForWakeup = 3, leave = 4 };

    engine::TemplateRef sleepParticleTemplate;
    engine::AssetPath logo;
    float offsetLogo_x = 0;
    float offsetLogo_y = 0;
    Minigames leaveTo = Minigames::MinigameStd;

    template <class V>
    void Fields(V& v) {
        IMinigame::Fields(v);
        v("sleepParticleTemplate", sleepParticleTemplate);
        v("logo", logo);
        v("offsetLogo_x", offsetLogo_x);
        v("offsetLogo_y", offsetLogo_y);
        v("leaveTo", leaveTo);
    }

    // Not passed to Fields, so a fresh instance begins at undef whatever its settings hold.
    State state = State::undef;
    UIpos logoPos;

    bool IsLogoVisible() const { return logoPos.IsVisible(); }

    void OnGetFocus() override;
    void OnTap(const engine::TapGesture& tap) override;
    void OnWakeUp() override;
    void OnSleepIn() override;

    void DeInit() override;
    void OnItemDrag(const InteractionItem&) override {}
    void OnItemDrop(const InteractionItem&, engine::Vec2) override {}
    void OnItemCancel(const InteractionItem&) override {}
    void OnIdleAnimation() override {}
    void OnActionComplete() override {}
    bool StandardButtonsVisible() override { return false; }
    void OnEscape() override {}
    bool IsInIdleState() override { return false; }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnGui() override;
    void OnDestroy() override;

  private:
    engine::Handle<engine::SceneObject> sleepParticleInstance_;
};

}  // namespace game

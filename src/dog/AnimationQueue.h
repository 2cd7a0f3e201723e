#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dog/DogBone.h"
#include "platform/Component.h"
#include "platform/animation/AnimationEvent.h"

namespace engine {
class Animation;
}

namespace game {

class Dog;

// One concrete animation of a set.
struct AnimationInstance {
    std::string animName;          // clip of the dog model
    float crossFadeSpeed = 0.25f;  // seconds of blend; 0 or less starts hard
    int weight = 1;                // relative chance within the set

    template <class V>
    void Fields(V& v) {
        v("animName", animName);
        v("crossFadeSpeed", crossFadeSpeed);
        v("weight", weight);
    }
};

// Interchangeable animations requested by one identifier ("idle", "bark", "sleep_in").
struct AnimationSet {
    std::string identifier;
    bool skipable = false;  // a new request may interrupt it from its start
    DogState dogState = DogState::idle;
    std::vector<AnimationInstance> anims;

    template <class V>
    void Fields(V& v) {
        v("identifier", identifier);
        v("skipable", skipable);
        v("dogState", dogState);
        v("anims", anims);
    }
};

// Decides whether a requested set interrupts the current animation, waits behind it or is
// dropped; draws one animation of a set by weight; sets the dog's state from the set; turns the
// clips' events into calls on the active minigame. On the dog model, beside its clip player.
class AnimationQueue : public engine::Component, public engine::AnimationEventReceiver {
    ENGINE_COMPONENT(AnimationQueue)
  public:
    std::vector<AnimationSet> anims;

    template <class V>
    void Fields(V& v) {
        v("anims", anims);
    }

    void AddAnimation(std::string_view _id, bool _looped);
    void StopAnimation();
    // Moves on at once as if the current animation had ended, without reporting it.
    void SkipAnimation();

    const AnimationSet* GetCurrentSet() const { return currentSet; }
    const AnimationInstance* GetCurrentAnim() const { return currentAni; }
    const AnimationSet* GetNextSet() const { return nextSet; }
    bool IsCurrentSetSkipable() const { return currentSetSkipable; }
    bool IsCurrentLooped() const { return currentLooped; }

    // The dog told of state changes; found on the object or its parents when not set.
    void SetDog(Dog* dog);

    bool OnAnimationEvent(const engine::AnimationEvent& event) override;

    // The named events (also reachable directly).
    void StartParticleEffect(std::string_view name);
    void SetSkippable();
    void OnActionStart();
    void OnActionComplete();
    void OnGetGift();
    void OnWakeUp();
    void OnSleepIn();
    void OnPosing();
    void OnDanceFinished();
    void OnPlaySound(std::string_view clip, float volumeScale);

  protected:
    void Awake() override;
    void Update() override;

  private:
    // Pointers into `anims`: the sets are fixed once the dog is authored.
    AnimationSet* FindSet(std::string_view id);
    void PlaySet(AnimationSet& set, bool looped);
    void MoveOn();
    engine::Animation* player() const;
    Dog* dog() const;

    AnimationSet* nextSet = nullptr;
    AnimationSet* currentSet = nullptr;
    AnimationInstance* currentAni = nullptr;
    bool currentSetSkipable = false;
    bool currentLooped = false;
    bool nextLooped = false;
    engine::Handle<Dog> dog_;
    // Identifiers already reported as unplayable: the idle set is asked for every frame.
    std::vector<std::string> reported_;
    int plays_ = 0;  // counts starts, so a start made from inside a state change wins

  public:
    // The last one-shot sounds the animations asked for (played on the audio source beside).
    struct OneShot {
        std::string clip;
        float volumeScale = 1;
    };
    const std::vector<OneShot>& soundsPlayed() const { return soundsPlayed_; }

  private:
    std::vector<OneShot> soundsPlayed_;
    bool Playable(const AnimationSet& set, bool report);
};

}  // namespace game

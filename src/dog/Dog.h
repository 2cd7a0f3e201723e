#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dog/DogBone.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace engine {
class SceneObject;
}

namespace game {

class AnimationQueue;

// The dog's looping sound, as its object's audio source is told to play it.
struct LoopSoundState {
    std::string clip;  // empty: none
    float volume = 1;
    bool loop = true;
    bool playing = false;
};

// The puppy: its state, its named bones and its looping sound. Scenes ask it to play
// animation sets by identifier.
class Dog : public engine::Component {
    ENGINE_COMPONENT(Dog)
  public:
    std::vector<BoneInfo> boneInfos;  // entry i describes bone i
    float loopFadeDuration = 0.15f;

    template <class V>
    void Fields(V& v) {
        v("boneInfos", boneInfos);
        v("loopFadeDuration", loopFadeDuration);
    }

    void PlayAnimation(std::string_view _ani, bool _looped);
    void StopAnimation();
    DogState GetState() const { return state; }
    // Tells the active minigame when the dog becomes idle.
    void SetState(DogState _state);

    // undef gives the dog's own object; a bone that was not found gives null.
    engine::SceneObject* GetBone(DogBone _id) const;
    engine::SceneObject* GetBone(DogBone _id, int _index) const;
    int GetBoneCount(DogBone _id) const;

    // `_clip` is an audio asset path; empty stops the loop.
    void SetLoopSound(std::string_view _clip, bool _fade);
    const LoopSoundState& loopSound() const { return loopSource; }

    // Whether a touch point (pixels, origin bottom left) lies on the dog, by a pick ray against
    // the clickable layer.
    bool IsUnderFinger(engine::Vec2 fingerPos) const;

    void Show(bool _show);
    // Marks the dog inactive and gives up the input focus if it holds it.
    void Stop();
    bool stopped() const { return stopped_; }

    AnimationQueue* animationQueue() const;
    // Finds the bone objects by name (also done at start).
    void ResolveBones();

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    // Mirrors the loop onto the audio source of the dog's object, when it has one.
    void ApplyLoopSource(bool clipChanged);
    bool FindQueue();

    engine::Handle<AnimationQueue> animQueue;
    DogState state = DogState::idle;
    std::string loopSoundNext;
    float loopSoundCounter = 0;
    LoopSoundState loopSource;
    bool stopped_ = false;
};

}  // namespace game

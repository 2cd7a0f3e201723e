#pragma once

#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Reflection.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/ClipPlayback.h"

namespace engine {

class SceneObject;

// One clip held by an Animation player, with its own playhead, speed and blend weight.
class AnimationState {
  public:
    AnimationState(std::string name, AnimationClipPtr clip);

    const std::string& name() const { return name_; }
    const AnimationClip& clip() const { return *clip_; }
    float length() const { return clip_->length(); }
    // Seconds played since the clip started; grows past the length on loops.
    float time() const { return static_cast<float>(elapsed_); }
    // A jump: events between the old and the new time are not delivered.
    void SetTime(float seconds);
    // time / length: 0 at the start, 1 at the end of the first pass.
    float normalizedTime() const;
    void SetNormalizedTime(float value);
    // The clip time shown now, within [0, length].
    float localTime() const;
    float speed() const { return speed_; }
    // Negative speeds are taken as 0: playheads only move forwards.
    void SetSpeed(float speed) { speed_ = speed > 0 ? speed : 0; }
    WrapMode wrapMode() const { return wrap_; }
    void SetWrapMode(WrapMode wrap) { wrap_ = wrap; }
    float weight() const { return weight_; }
    bool playing() const { return playing_; }

  private:
    friend class Animation;

    std::string name_;
    AnimationClipPtr clip_;
    WrapMode wrap_;
    double elapsed_ = 0;
    float speed_ = 1;
    float weight_ = 0;
    float targetWeight_ = 0;
    float fadeRate_ = 0;  // weight per second towards the target; 0 = none
    bool playing_ = false;
    bool fresh_ = false;      // the next step also reaches events at the current time
    std::uint64_t play_ = 0;  // counts starts and stops, so late events of an old play are dropped
    clip_playback::CurveBindings curveBindings_;  // made when the clip is first posed
};

// Plays named clips on the object it sits on: the clips' curves move the object and its
// children, their events go to the AnimationEventReceivers on this object. Advanced in Update by
// the scaled frame time.
class Animation : public Component {
    ENGINE_COMPONENT(Animation)

  public:
    // Authored: the clip played automatically and every clip the player holds (files below the
    // data folder), loaded when the component wakes.
    AssetPath clip;
    std::vector<AssetPath> clips;
    bool playAutomatically = true;

    template <class V>
    void Fields(V& v) {
        v("clip", clip);
        v("clips", clips);
        v("playAutomatically", playAutomatically);
    }

    // Adds a clip under `name` (the clip's own name when empty); a clip of that name is replaced
    // and stops. The first clip added becomes the default clip unless one is authored.
    void AddClip(AnimationClipPtr clip, std::string name = {});
    void RemoveClip(std::string_view name);
    bool HasClip(std::string_view name) const { return FindState(name) != nullptr; }
    AnimationState* State(std::string_view name) { return FindState(name); }
    const AnimationState* State(std::string_view name) const { return FindState(name); }
    std::size_t clipCount() const { return states_.size(); }
    const std::string& defaultClip() const { return defaultClip_; }

    // Starts the clip from its beginning at full weight and stops every other clip. False (and
    // a warning) for a name the player does not hold.
    bool Play(std::string_view name);
    bool Play();  // the default clip
    // Fades the clip in over `fadeLength` seconds while every other playing clip fades out and
    // stops; both keep advancing and delivering events meanwhile. A clip that is already playing
    // keeps its time; one that is not starts from its beginning. 0 or less is Play.
    bool CrossFade(std::string_view name, float fadeLength = 0.3f);
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const;

    // Moves every playing clip on by `seconds`, poses the objects and delivers the events reached
    // (what each frame does with its frame time).
    void Advance(float seconds);
    // Poses the objects for the current times without moving on.
    void Sample();

  protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    AnimationState* FindState(std::string_view name) const;
    void StopState(AnimationState& state);
    void StartState(AnimationState& state, float weight);
    void PoseObjects();
    std::span<clip_playback::CurveBinding> BindingsOf(AnimationState& state);

    std::vector<std::unique_ptr<AnimationState>> states_;
    std::string defaultClip_;
    clip_playback::PoseTargets targets_;
    std::set<std::string> unhandled_;
    std::uint64_t nextPlay_ = 1;
};

}  // namespace engine

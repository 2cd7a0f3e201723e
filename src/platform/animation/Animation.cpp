/*
 * Plays named clips on an object: states_ holds one AnimationState per name, with its own time,
 * weight and fade. Awake loads the clips, Play and CrossFade choose what shows, and Update moves
 * it on by the frame time. Advance steps every playing state, blends their poses, applies the
 * result and only then delivers the clip events. The number play_, renewed by StartState and
 * StopState, tells whether an event still belongs to the run that produced it.
 */
#include "platform/animation/Animation.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/animation/AnimationClipCache.h"
#include "platform/animation/ClipPlayback.h"

namespace engine {

// The clip must not be null. wrap_ reads the member because the parameter has already been moved
// from, so clip_ has to be declared before wrap_.
AnimationState::AnimationState(std::string name, AnimationClipPtr clip)
    : name_(std::move(name)), clip_(std::move(clip)), wrap_(clip_->wrapMode()) {}

void AnimationState::SetTime(float seconds) {
    elapsed_ = seconds > 0 ? seconds : 0;
    fresh_ = true;
}

// Not wrapped: a looping clip of 2 seconds gives 1.5 after 3 seconds. Without a length it is 0
// while playing and 1 otherwise.
float AnimationState::normalizedTime() const {
    return length() > 0 ? static_cast<float>(elapsed_ / length()) : (playing_ ? 0.0f : 1.0f);
}

void AnimationState::SetNormalizedTime(float value) {
    SetTime(value * length());
}

float AnimationState::localTime() const {
    return clip_playback::LocalTime(wrap_, length(), elapsed_);
}

void Animation::AddClip(AnimationClipPtr clip, std::string name) {
    if (!clip) {
        Log::Warning("Animation on '" + object().name() + "': no clip to add");
        return;
    }
    if (name.empty())
        name = clip->name();
    // A known name keeps its state object, so pointers from FindState stay valid while the clip is
    // swapped.
    if (AnimationState* old = FindState(name)) {
        StopState(*old);
        old->clip_ = std::move(clip);
        old->wrap_ = old->clip_->wrapMode();
        // BindingsOf compares only the number of curves, so without this the old bindings would be
        // reused for a new clip with as many curves.
        old->curveBindings_.clear();
        return;
    }
    if (defaultClip_.empty())
        defaultClip_ = name;
    states_.push_back(std::make_unique<AnimationState>(std::move(name), std::move(clip)));
}

void Animation::RemoveClip(std::string_view name) {
    std::erase_if(states_, [&](const auto& s) { return s->name() == name; });
}

AnimationState* Animation::FindState(std::string_view name) const {
    for (const auto& s : states_)
        if (s->name() == name)
            return s.get();
    return nullptr;
}

void Animation::StopState(AnimationState& state) {
    state.playing_ = false;
    state.elapsed_ = 0;
    state.weight_ = state.targetWeight_ = 0;
    state.fadeRate_ = 0;
    // A new number makes Advance drop events already collected for the run that ends here.
    state.play_ = nextPlay_++;
}

void Animation::StartState(AnimationState& state, float weight) {
    state.playing_ = true;
    state.elapsed_ = 0;
    state.fresh_ = true;
    state.weight_ = weight;
    state.targetWeight_ = 1;
    state.fadeRate_ = 0;
    state.play_ = nextPlay_++;
}

bool Animation::Play(std::string_view name) {
    AnimationState* target = FindState(name);
    if (!target) {
        Log::Warning("Animation on '" + object().name() + "' has no clip '" + std::string(name) +
                     "'");
        return false;
    }
    for (const auto& s : states_)
        if (s.get() != target && s->playing_)
            StopState(*s);
    StartState(*target, 1);
    return true;
}

bool Animation::Play() {
    if (defaultClip_.empty()) {
        Log::Warning("Animation on '" + object().name() + "' has no default clip");
        return false;
    }
    return Play(defaultClip_);
}

// A target that is already playing keeps its time; otherwise it starts from 0, at full weight if
// nothing else shows. A fade of 0.5 seconds gives a rate of 2 per second, so a target at weight
// 0.4 is full after 0.3 seconds.
bool Animation::CrossFade(std::string_view name, float fadeLength) {
    if (fadeLength <= 0)
        return Play(name);
    AnimationState* target = FindState(name);
    if (!target) {
        Log::Warning("Animation on '" + object().name() + "' has no clip '" + std::string(name) +
                     "'");
        return false;
    }
    const float rate = 1.0f / fadeLength;
    bool othersShowing = false;
    for (const auto& s : states_) {
        if (s.get() == target || !s->playing_)
            continue;
        othersShowing = othersShowing || s->weight_ > 0;
        s->targetWeight_ = 0;
        s->fadeRate_ = rate;
    }
    if (!target->playing_)
        StartState(*target, othersShowing ? 0.0f : 1.0f);
    target->targetWeight_ = 1;
    target->fadeRate_ = target->weight_ < 1 ? rate : 0;
    return true;
}

void Animation::Stop() {
    for (const auto& s : states_)
        if (s->playing_)
            StopState(*s);
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = FindState(name); s && s->playing_)
        StopState(*s);
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* s = FindState(name);
    return s && s->playing_;
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->playing_; });
}

void Animation::Advance(float seconds) {
    if (seconds < 0)
        seconds = 0;
    // Gathered first and delivered last, because a handler may play, stop or remove clips and so
    // change states_ under the loop.
    std::vector<clip_playback::PendingEvent> events;
    clip_playback::PoseBlend pose;
    for (const auto& s : states_) {
        AnimationState& st = *s;
        if (!st.playing_)
            continue;
        const double from = st.elapsed_;
        const double to = from + double(seconds) * st.speed_;
        clip_playback::CollectEvents(*st.clip_, st.wrap_, from, to, st.fresh_, &st, st.play_,
                                     events);
        st.fresh_ = false;
        st.elapsed_ = to;
        if (st.fadeRate_ > 0) {
            // The fade follows frame time, not the state's speed. With rate 2 and 0.1 seconds, 0.9
            // becomes min(1, 1.1) = 1, exactly the target, so the comparison below can use
            // equality.
            float step = st.fadeRate_ * seconds;
            if (st.weight_ < st.targetWeight_)
                st.weight_ = std::min(st.targetWeight_, st.weight_ + step);
            else
                st.weight_ = std::max(st.targetWeight_, st.weight_ - step);
            if (st.weight_ == st.targetWeight_)
                st.fadeRate_ = 0;
        }
        // Added before the end test, so a clip that ends in this frame still contributes its last
        // pose.
        pose.Add(*st.clip_, st.localTime(), st.weight_, BindingsOf(st));
        bool fadedOut = st.targetWeight_ == 0 && st.weight_ <= 0;
        if (fadedOut || clip_playback::Ended(st.wrap_, st.length(), st.elapsed_)) {
            // A natural end: the events reached on the way still count.
            st.playing_ = false;
            // play_ is left alone here, unlike in StopState, which lets those events pass the
            // check at delivery.
            st.elapsed_ = 0;
            st.weight_ = st.targetWeight_ = 0;
            st.fadeRate_ = 0;
        }
    }
    pose.Apply(object(), targets_);
    if (events.empty())
        return;
    clip_playback::Deliver(
        object(), events,
        [this](const void* owner, std::uint64_t play) {
            // Compares addresses without following owner, since an earlier handler may have
            // removed that state.
            for (const auto& s : states_)
                if (s.get() == owner)
                    return s->play_ == play;
            return false;
        },
        unhandled_);
}

// Shows the current times and weights without advancing them or raising events.
void Animation::Sample() {
    clip_playback::PoseBlend pose;
    for (const auto& s : states_)
        if (s->playing_)
            pose.Add(*s->clip_, s->localTime(), s->weight_, BindingsOf(*s));
    pose.Apply(object(), targets_);
}

std::span<clip_playback::CurveBinding> Animation::BindingsOf(AnimationState& state) {
    if (state.curveBindings_.size() != state.clip_->curves().size())
        clip_playback::BindCurves(*state.clip_, targets_, state.curveBindings_);
    return state.curveBindings_;
}

void Animation::Awake() {
    std::vector<const AssetPath*> wanted;
    if (!clip.empty())
        wanted.push_back(&clip);
    for (const AssetPath& p : clips)
        if (!p.empty())
            wanted.push_back(&p);
    if (wanted.empty())
        return;
    Engine* engine = Engine::TryCurrent();
    if (!engine) {
        Log::Error("Animation on '" + object().name() + "': no engine to load clips with");
        return;
    }
    auto& cache = engine->Service<AnimationClipCache>();
    for (const AssetPath* p : wanted) {
        AnimationClipPtr loaded = cache.Load(p->path);
        if (!loaded)
            continue;
        // The address tells the main clip from an equal path in clips. Its name becomes the
        // default; without it, AddClip takes the first clip added.
        if (p == &clip)
            defaultClip_ = loaded->name();
        if (!FindState(loaded->name()))
            AddClip(loaded);
    }
}

void Animation::OnEnable() {
    // Relies on Awake having set defaultClip_. Each enabling plays the clip from its beginning.
    if (playAutomatically && !clip.empty() && HasClip(defaultClip_))
        Play(defaultClip_);
}

void Animation::Update() {
    // Scaled time, so a time scale of 0 holds the animation still.
    if (Engine* engine = Engine::TryCurrent())
        Advance(engine->time().deltaTime());
}

}  // namespace engine

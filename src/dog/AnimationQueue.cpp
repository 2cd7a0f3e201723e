/*
 * Runs the dog's animations one set at a time. A request either starts at once, waits in a single
 * slot or is dropped, depending on whether the current and the waiting set may be skipped. Update
 * watches for the end of the clip, tells the active minigame and moves on to the waiting set, a
 * repeat or the minigame's idle set. Starting a set also changes the dog's state, which can call
 * the minigame and lead back into the queue, so the order of steps matters. Events in the clips
 * travel the other way, to whichever listener interface the minigame implements.
 */
#include "dog/AnimationQueue.h"

#include <algorithm>
#include <string>

#include "base/DogEvents.h"
#include "base/ParticleEffects.h"
#include "dog/Dog.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/SingleInstance.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioClipCache.h"
#include "platform/audio/AudioSource.h"

namespace game {

namespace {

// The active minigame, as the dog sees it.
DogEventListener* ActiveListener() {
    return engine::SingleInstance<DogEventListener>::Find();
}

}  // namespace

namespace {

constexpr std::string_view kEditPrefix = "edit_";

}  // namespace

void AnimationQueue::Awake() {
    // A dog already given through SetDog is kept.
    if (!dog_)
        if (Dog* d = object().GetComponentInParent<Dog>())
            dog_ = d->handle<Dog>();
}

void AnimationQueue::SetDog(Dog* d) {
    dog_ = d ? d->handle<Dog>() : engine::Handle<Dog>{};
}

Dog* AnimationQueue::dog() const {
    return dog_.get();
}

engine::Animation* AnimationQueue::player() const {
    return GetComponent<engine::Animation>();
}

// With duplicate identifiers the first set wins. The pointer is kept in nextSet or currentSet, so
// `anims` must not be resized afterwards.
AnimationSet* AnimationQueue::FindSet(std::string_view id) {
    for (AnimationSet& set : anims)
        if (set.identifier == id)
            return &set;
    return nullptr;
}

bool AnimationQueue::Playable(const AnimationSet& set, bool report) {
    const bool drawable = std::any_of(set.anims.begin(), set.anims.end(),
                                      [](const AnimationInstance& a) { return a.weight > 0; });
    if (drawable)
        return true;
    if (report &&
        std::find(reported_.begin(), reported_.end(), set.identifier) == reported_.end()) {
        // Remembering the identifier limits the error to one per set, although an idle set may be
        // tried every frame. AddAnimation passes false and logs each request itself.
        reported_.push_back(set.identifier);
        engine::Log::Error("no animations defined in this set");
    }
    return false;
}

void AnimationQueue::AddAnimation(std::string_view _id, bool _looped) {
    AnimationSet* set = FindSet(_id);
    if (!set) {
        engine::Log::Warning("animation identifier not found: " + std::string(_id));
        return;
    }
    // An empty set, or one whose animations all weigh 0, cannot be played: the queue stays.
    if (!Playable(*set, false)) {
        engine::Log::Error("no animations defined in this set");
        return;
    }
    // Starts at once unless a set that may not be skipped is waiting, in which case the request is
    // dropped. That happens when SetSkippable frees the current set while such a set is in the
    // slot.
    if (currentSetSkipable) {
        if (!nextSet || nextSet->skipable) {
            nextSet = nullptr;
            nextLooped = false;
            PlaySet(*set, _looped);
        }
        return;
    }
    // The slot holds one set: a newer request replaces a skipable one and is dropped behind any
    // other. The flag starts out false, so a request made before the first start waits here for
    // Update.
    if (!nextSet || nextSet->skipable) {
        nextSet = set;
        nextLooped = _looped;
    }
}

void AnimationQueue::StopAnimation() {
    if (engine::Animation* p = player())
        p->Stop();
    nextSet = nullptr;
    nextLooped = false;
    // Without a current set MoveOn cannot repeat a looped one. currentAni stays, so the next
    // Update with an active minigame finds it no longer playing, reports it complete and moves on.
    currentSet = nullptr;
    currentSetSkipable = true;
}

// A looped set with nothing waiting behind it is started again, not left.
void AnimationQueue::SkipAnimation() {
    MoveOn();
}

void AnimationQueue::Update() {
    // Without an active minigame the queue rests: nothing is reported, and a waiting set stays
    // where it is.
    if (!ActiveListener())
        return;
    engine::Animation* p = player();
    if (currentAni && p && p->IsPlaying(currentAni->animName))
        return;
    if (currentAni) {
        // Copied because the listener may start another set during the call, which moves
        // currentAni and can rewrite a stored animName.
        const std::string finished = currentAni->animName;
        if (DogEventListener* listener = ActiveListener())
            listener->OnAnimationComplete(finished);
    }
    MoveOn();
}

void AnimationQueue::MoveOn() {
    if (nextSet) {
        // The slot is emptied before PlaySet, since the state change inside it may lead to a new
        // request; clearing afterwards would wipe that one out.
        AnimationSet* set = nextSet;
        const bool looped = nextLooped;
        nextSet = nullptr;
        nextLooped = false;
        PlaySet(*set, looped);
        return;
    }
    if (currentSet && currentLooped) {
        // Each round draws by weight again, so a looped set can vary its animations.
        PlaySet(*currentSet, true);
        return;
    }
    const DogEventListener* listener = ActiveListener();
    if (!listener)
        return;
    const std::string idleName(listener->IdleAnimation());
    AnimationSet* idle = FindSet(idleName);
    if (!idle) {
        if (std::find(reported_.begin(), reported_.end(), idleName) == reported_.end()) {
            reported_.push_back(idleName);
            engine::Log::Warning("animation identifier not found: " + idleName);
        }
        return;
    }
    // Not looped, so at the end of each idle clip the minigame is asked anew which idle set it
    // wants.
    PlaySet(*idle, false);
}

void AnimationQueue::PlaySet(AnimationSet& set, bool looped) {
    if (!Playable(set, true))
        return;
    const AnimationInstance* previous = currentAni;
    // These fields must be set before SetState below, because a request made from inside it is
    // judged by currentSetSkipable.
    currentLooped = looped;
    currentSet = &set;
    currentSetSkipable = set.skipable;

    int total = 0;
    for (const AnimationInstance& a : set.anims)
        total += std::max(0, a.weight);
    engine::Engine* e = engine::Engine::TryCurrent();
    int pick = e ? e->random().Range(0, total) : 0;
    currentAni = nullptr;
    // With weights 3, 0 and 1 the total is 4. Picks 0 to 2 take the first animation; pick 3
    // becomes 0 after the first, passes the one of weight 0 and takes the third.
    for (AnimationInstance& a : set.anims) {
        const int w = std::max(0, a.weight);
        if (pick < w) {
            currentAni = &a;
            break;
        }
        pick -= w;
    }
    // If this start is number 5 and the state change causes number 6, the comparison below fails
    // and the clip of number 6 is left alone.
    const int play = ++plays_;

    if (Dog* d = dog())
        d->SetState(set.dogState);
    // The state change may have started another set (an idle minigame asking for more).
    if (play != plays_ || !currentAni)
        return;

    engine::Animation* p = player();
    if (!p)
        return;
    // The prefixed name is stored in the set, so that Update asks the player about the clip that
    // really runs.
    if (!p->HasClip(currentAni->animName)) {
        std::string edited = std::string(kEditPrefix) + currentAni->animName;
        if (p->HasClip(edited))
            currentAni->animName = std::move(edited);
    }
    if (previous && p->isPlaying() && currentAni->crossFadeSpeed > 0)
        p->CrossFade(currentAni->animName, currentAni->crossFadeSpeed);
    else
        p->Play(currentAni->animName);
}

// Returns false for a name it does not know, but true for a known one even when the minigame has
// no interest in it.
bool AnimationQueue::OnAnimationEvent(const engine::AnimationEvent& event) {
    const std::string_view name = event.functionName();
    if (name == "StartParticleEffect")
        StartParticleEffect(event.stringParameter());
    else if (name == "SetSkippable")
        SetSkippable();
    else if (name == "OnActionStart")
        OnActionStart();
    else if (name == "OnActionComplete")
        OnActionComplete();
    else if (name == "OnGetGift")
        OnGetGift();
    else if (name == "OnWakeUp")
        OnWakeUp();
    else if (name == "OnSleepIn")
        OnSleepIn();
    else if (name == "OnPosing")
        OnPosing();
    else if (name == "OnDanceFinished")
        OnDanceFinished();
    else if (name == "OnPlaySound")
        OnPlaySound(event.objectReferenceParameter(), event.floatParameter());
    else
        return false;
    return true;
}

void AnimationQueue::StartParticleEffect(std::string_view name) {
    if (name.empty())
        return;
    // An effect the animation asks for belongs at the puppy, wherever its room put it; the
    // template keeps its own turn (most rise).
    if (engine::SceneObject* effect =
            engine::Engine::Current().Service<ParticleEffects>().Instantiate(name))
        effect->transform().SetPosition(transform().position());
}

// Does not start a waiting set by itself; it only lets later requests interrupt. The next PlaySet
// overwrites the flag.
void AnimationQueue::SetSkippable() {
    currentSetSkipable = true;
}

void AnimationQueue::OnActionStart() {
    if (DogEventListener* m = ActiveListener())
        m->OnActionStart();
}

void AnimationQueue::OnActionComplete() {
    if (DogEventListener* m = ActiveListener())
        m->OnActionComplete();
}

void AnimationQueue::OnGetGift() {
    // A dynamic_cast of null gives null, so having no minigame and having one without this
    // interface end the same way.
    if (auto* m = dynamic_cast<GiftCollectedListener*>(ActiveListener()))
        m->OnGiftCollected();
}

void AnimationQueue::OnWakeUp() {
    if (auto* m = dynamic_cast<WakeUpListener*>(ActiveListener()))
        m->OnWakeUp();
}

void AnimationQueue::OnSleepIn() {
    if (auto* m = dynamic_cast<SleepInListener*>(ActiveListener()))
        m->OnSleepIn();
}

// A minigame's own posing handler comes first. One that only carries PoseAndDanceCompleteAction
// gets the pose as a completed action instead.
void AnimationQueue::OnPosing() {
    DogEventListener* m = ActiveListener();
    if (auto* posing = dynamic_cast<PosingListener*>(m))
        posing->OnPosing();
    else if (dynamic_cast<PoseAndDanceCompleteAction*>(m))
        m->OnActionComplete();
}

void AnimationQueue::OnDanceFinished() {
    DogEventListener* m = ActiveListener();
    if (auto* dance = dynamic_cast<DanceFinishedListener*>(m))
        dance->OnDanceFinished();
    else if (dynamic_cast<PoseAndDanceCompleteAction*>(m))
        m->OnActionComplete();
}

void AnimationQueue::OnPlaySound(std::string_view clip, float volumeScale) {
    // Only sound clips play; an event naming anything else is ignored.
    if (clip.empty() || !(clip.ends_with(".wav") || clip.ends_with(".ogg")))
        return;
    // Noted before the audio source is looked up, so the request is listed even if nothing can
    // play it. The 17th entry pushes out the oldest.
    soundsPlayed_.push_back({std::string(clip), volumeScale});
    if (soundsPlayed_.size() > 16)
        soundsPlayed_.erase(soundsPlayed_.begin());
    auto* source = GetComponent<engine::AudioSource>();
    if (!source)
        return;
    if (engine::AudioClipPtr sound =
            engine::Engine::Current().Service<engine::AudioClipCache>().Load(clip))
        source->PlayOneShot(sound, volumeScale);
}

}  // namespace game

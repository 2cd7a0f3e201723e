/*
 * Ties the dog to its animation queue, its bones and its looping sound. Requests to play go to the
 * queue, which calls back with the state of the set it starts; an idle state is passed on to the
 * active minigame. Bones are looked up by name once in Start and then served by number. The loop
 * sound is kept as a record of its own, which Update fades and copies to the audio source.
 */
#include "dog/Dog.h"

#include <string>

#include "base/DogEvents.h"
#include "camera/ClickRayCast.h"
#include "dog/AnimationQueue.h"
#include "gui/FocusManager.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/SingleInstance.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/audio/AudioClipCache.h"
#include "platform/audio/AudioSource.h"

namespace game {

namespace {

// Searches depth first and includes the root itself; with several objects of one name the first
// one met is returned.
engine::SceneObject* FindByName(engine::SceneObject& root, std::string_view name) {
    if (root.name() == name)
        return &root;
    for (engine::SceneObject* child : root.children())
        if (engine::SceneObject* found = FindByName(*child, name))
            return found;
    return nullptr;
}

}  // namespace

void Dog::Awake() {
    FindQueue();
}

void Dog::Start() {
    // The model may have been attached after the dog woke.
    if (!animQueue && !FindQueue())
        engine::Log::Warning("Dog: no animation queue on the dog");
    ResolveBones();
}

// Looks below the dog first and then in the whole world. SetDog makes the link mutual: without it
// a queue outside the dog's own hierarchy would have no dog to tell of state changes.
bool Dog::FindQueue() {
    AnimationQueue* queue = object().GetComponentInChildren<AnimationQueue>(true);
    if (!queue)
        queue = world().FindObjectOfType<AnimationQueue>(true);
    if (!queue)
        return false;
    animQueue = queue->handle<AnimationQueue>();
    queue->SetDog(this);
    return true;
}

void Dog::ResolveBones() {
    for (std::size_t i = 0; i < boneInfos.size(); ++i) {
        BoneInfo& info = boneInfos[i];
        // GetBone uses the bone's number as the index into boneInfos, so the order must match the
        // ids. A mismatch is logged, but the entry keeps its place.
        if (static_cast<std::size_t>(info.id) != i)
            engine::Log::Warning("Dog bone " + std::to_string(i) + " is authored as bone " +
                                 std::to_string(static_cast<int>(info.id)));
        // One handle per name, empty at first. If the first of two names is not found, the second
        // is still reached with index 1.
        info.bones.assign(info.boneNames.size(), {});
        for (std::size_t j = 0; j < info.boneNames.size(); ++j) {
            // The dog's own objects go first, so a like-named object elsewhere is taken only when
            // the dog has none.
            engine::SceneObject* found = FindByName(object(), info.boneNames[j]);
            if (!found)
                found = world().Find(info.boneNames[j]);
            if (found)
                info.bones[j] = found->handle();
            else
                engine::Log::Warning("Dog bone " + std::to_string(i) + "/" + std::to_string(j) +
                                     " not found!");
        }
    }
}

AnimationQueue* Dog::animationQueue() const {
    return animQueue.get();
}

void Dog::PlayAnimation(std::string_view _ani, bool _looped) {
    if (AnimationQueue* q = animQueue.get())
        q->AddAnimation(_ani, _looped);
}

void Dog::StopAnimation() {
    if (AnimationQueue* q = animQueue.get())
        q->StopAnimation();
}

void Dog::SetState(DogState _state) {
    // Stored before the listener is called. The call is made for every idle set, even when the dog
    // was idle already, and may start another animation while PlaySet is still running.
    state = _state;
    if (state == DogState::idle)
        if (DogEventListener* listener = engine::SingleInstance<DogEventListener>::Find())
            listener->OnIdleAnimation();
}

engine::SceneObject* Dog::GetBone(DogBone _id) const {
    return GetBone(_id, 0);
}

// `undef` stands for the dog itself, whatever the index. Other bones give null when out of range,
// not found, or asked for before Start has resolved them.
engine::SceneObject* Dog::GetBone(DogBone _id, int _index) const {
    if (_id == DogBone::undef)
        return &object();
    const auto bone = static_cast<std::size_t>(_id);
    if (static_cast<int>(_id) < 0 || bone >= boneInfos.size() || _index < 0)
        return nullptr;
    const auto& bones = boneInfos[bone].bones;
    const auto index = static_cast<std::size_t>(_index);
    return index < bones.size() ? bones[index].get() : nullptr;
}

int Dog::GetBoneCount(DogBone _id) const {
    if (_id == DogBone::undef)
        return 1;
    const auto bone = static_cast<std::size_t>(_id);
    if (static_cast<int>(_id) < 0 || bone >= boneInfos.size())
        return 0;
    // Counts the authored names, not the objects found, so GetBone can return null for an index
    // below this count.
    return static_cast<int>(boneInfos[bone].boneNames.size());
}

void Dog::SetLoopSound(std::string_view _clip, bool _fade) {
    const bool sourceHasClip = !loopSource.clip.empty();
    // With nothing to fade out, or no fade wanted, the clip is switched now and a fade under way
    // is dropped. Asking for the clip already set does not restart it.
    if (!sourceHasClip || !_fade) {
        loopSoundCounter = 0;
        loopSoundNext.clear();
        loopSource.volume = 1;
        loopSource.loop = true;
        const bool changed = _clip != loopSource.clip;
        if (changed) {
            loopSource.clip = std::string(_clip);
            loopSource.playing = !_clip.empty();
        }
        ApplyLoopSource(changed);
        return;
    }
    // The old clip plays on until Update has counted down. A further fading request replaces the
    // next clip and restarts the countdown; an empty one fades to silence.
    loopSoundNext = std::string(_clip);
    loopSoundCounter = loopFadeDuration;
}

void Dog::Update() {
    if (loopSoundCounter <= 0)
        return;
    loopSoundCounter -= engine::Engine::Current().time().deltaTime();
    if (loopSoundCounter > 0 && loopFadeDuration > 0) {
        // Falls in a straight line: with a duration of 2 seconds and 0.5 left the volume is 0.25.
        loopSource.volume = loopSoundCounter / loopFadeDuration;
        ApplyLoopSource(false);
        return;
    }
    loopSoundCounter = 0;
    // The new clip starts at full volume, as only the old one is faded. If both are the same, it
    // runs on and just gets its volume back.
    const bool changed = loopSource.clip != loopSoundNext;
    if (changed) {
        loopSource.clip = loopSoundNext;
        loopSource.playing = !loopSoundNext.empty();
    }
    loopSoundNext.clear();
    loopSource.volume = 1;
    loopSource.loop = true;
    ApplyLoopSource(changed);
}

void Dog::ApplyLoopSource(bool clipChanged) {
    auto* source = GetComponent<engine::AudioSource>();
    if (!source)
        return;
    source->loop = loopSource.loop;
    source->volume = loopSource.volume;
    // A fade comes through here every frame, and calling Play each time would restart the sound.
    if (!clipChanged)
        return;
    if (loopSource.clip.empty()) {
        source->Stop();
        return;
    }
    engine::AudioClipPtr clip =
        engine::Engine::Current().Service<engine::AudioClipCache>().Load(loopSource.clip);
    source->SetClip(clip);
    if (clip)
        source->Play();
}

bool Dog::IsUnderFinger(engine::Vec2 fingerPos) const {
    engine::SceneObject* hit = ClickRayCast::GetObjectUnderPoint(
        static_cast<int>(fingerPos.x), static_cast<int>(fingerPos.y), kClickLayerMask);
    // A hit on any object below the dog counts as the dog; a hit on something else does not.
    return hit && (hit == &object() || hit->IsDescendantOf(object()));
}

void Dog::Show(bool _show) {
    object().SetActive(_show);
}

// Gives back the focus held under the dog's object. Neither the animation queue nor the loop sound
// is touched here.
void Dog::Stop() {
    stopped_ = true;
    FocusManager::ReleaseFocus(&object());
}

}  // namespace game

/*
 * Keeps two lists of voices, the sounding and the parked, and tells the output as voices enter,
 * leave or change between them. A voice comes in through StartVoice or RestartVoice, takes its
 * settings from its source in Refresh, and goes out through StopVoice or ParkVoice. Advance runs
 * the frame: the listener first, since gains depend on its position, then the voices, then those
 * that ended, then the output's Update. The lists are vectors, so a pointer from FindVoice holds
 * only until a voice is added or removed, while an id is never given out twice.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/HeadlessAudioOutput.h"

namespace engine {

namespace {

// The distance is held between both limits, so nothing gets louder inside minDistance or quieter
// beyond maxDistance. With limits 1 and 5, a distance of 3 gives 1 - 2/4 = 0.5 when linear and 1/3
// when logarithmic. The small floor on minDistance keeps the division away from zero.
float DistanceGain(const AudioSource& s, float distance) {
    float minD = std::max(s.minDistance, 0.0001f);
    float maxD = std::max(s.maxDistance, minD);
    float d = std::clamp(distance, minD, maxD);
    if (s.rolloffMode == AudioRolloffMode::Linear)
        return maxD > minD ? 1 - (d - minD) / (maxD - minD) : 1.0f;
    return minD / d;
}

}  // namespace

AudioSystem::AudioSystem(Engine& engine)
    : engine_(&engine), output_(std::make_unique<HeadlessAudioOutput>()) {}

AudioSystem::~AudioSystem() = default;

void AudioSystem::SetOutput(std::unique_ptr<AudioOutput> output) {
    // A null output falls back to the headless one, so output_ can be dereferenced everywhere
    // without a check.
    output_ = output ? std::move(output) : std::make_unique<HeadlessAudioOutput>();
    for (const Voice& v : voices_)
        Announce(v);
}

HeadlessAudioOutput* AudioSystem::headlessOutput() {
    return dynamic_cast<HeadlessAudioOutput*>(output_.get());
}

Voice* AudioSystem::FindVoice(VoiceId id) {
    if (id == 0)
        return nullptr;
    for (Voice& v : voices_)
        if (v.id == id)
            return &v;
    return nullptr;
}

const Voice* AudioSystem::FindVoice(VoiceId id) const {
    return const_cast<AudioSystem*>(this)->FindVoice(id);
}

VoiceId AudioSystem::StartVoice(AudioSource& source, AudioClipPtr clip, bool oneShot,
                                float volumeScale, double startTime) {
    if (!clip)
        return 0;
    Voice v;
    // Ids start at 1, which leaves 0 free to mean no voice.
    v.id = nextVoice_++;
    v.clip = std::move(clip);
    v.source = source.handle<AudioSource>();
    v.sourceName = source.object().name();
    v.oneShot = oneShot;
    v.volumeScale = std::isfinite(volumeScale) ? std::max(volumeScale, 0.0f) : 0.0f;
    v.time = std::clamp(startTime, 0.0, double(v.clip->length()));
    v.startedAt = engine_->time().unscaledTime();
    voices_.push_back(std::move(v));
    // The listener may have moved since the last frame. It and the voice are brought up to date
    // before the announcement, so the output hears of the voice with its real gain and position.
    RefreshListener();
    Voice& added = voices_.back();
    Refresh(added);
    Announce(added);
    return added.id;
}

void AudioSystem::Announce(const Voice& voice) {
    output_->VoiceStarted(voice);
    // An output that could not stream has read a streamed clip whole by now; it is not kept.
    if (voice.clip && voice.clip->streamed())
        voice.clip->ReleaseSamples();
}

void AudioSystem::StopVoice(VoiceId id) {
    auto it =
        std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == id; });
    if (it == voices_.end())
        return;
    // The voice leaves the list before the output is told, so voices() no longer shows it during
    // the call.
    Voice stopped = std::move(*it);
    voices_.erase(it);
    output_->VoiceStopped(stopped);
}

namespace {

// Moves voice `id` out of `from` (the last one takes its place); false when it is not there.
bool TakeVoice(std::vector<Voice>& from, VoiceId id, Voice& out) {
    auto it = std::find_if(from.begin(), from.end(), [&](const Voice& v) { return v.id == id; });
    if (it == from.end())
        return false;
    out = std::move(*it);
    // A voice that is already last leaves no gap to fill, and the assignment would move it onto
    // itself.
    if (it != from.end() - 1)
        *it = std::move(from.back());
    from.pop_back();
    return true;
}

}  // namespace

bool AudioSystem::ParkVoice(VoiceId id) {
    Voice parked;
    if (id == 0 || !TakeVoice(voices_, id, parked))
        return false;
    parked_.push_back(std::move(parked));
    output_->VoiceParked(parked_.back());
    return true;
}

VoiceId AudioSystem::RestartVoice(AudioSource& source, VoiceId id, AudioClipPtr clip,
                                  double startTime) {
    if (!clip)
        return 0;
    Voice* v = FindVoice(id);
    // An id that belongs to another source or to a one-shot is not taken over; the parked voices
    // are tried next.
    if (v && (v->source.get() != &source || v->oneShot))
        v = nullptr;
    if (!v) {
        Voice parked;
        if (id != 0 && TakeVoice(parked_, id, parked)) {
            if (parked.source.get() == &source) {
                voices_.push_back(std::move(parked));
                v = &voices_.back();
            } else {
                // TakeVoice has already removed this voice from the parked ones, so it ends here
                // and a new voice is started below.
                output_->VoiceStopped(parked);
            }
        }
    }
    if (!v)
        return StartVoice(source, std::move(clip), false, 1, startTime);
    // The voice may have been paused, held or well into another clip, so what the last playing
    // left is reset; Refresh then fills in the rest from the source.
    v->clip = std::move(clip);
    v->sourceName = source.object().name();
    v->oneShot = false;
    v->paused = false;
    v->held = false;
    v->volumeScale = 1;
    v->time = std::clamp(startTime, 0.0, double(v->clip->length()));
    v->startedAt = engine_->time().unscaledTime();
    RefreshListener();
    Refresh(*v);
    output_->VoiceRestarted(*v);
    if (v->clip->streamed())
        v->clip->ReleaseSamples();
    return v->id;
}

void AudioSystem::DropParked(VoiceId id) {
    Voice dropped;
    if (id != 0 && TakeVoice(parked_, id, dropped))
        output_->VoiceStopped(dropped);
}

void AudioSystem::StopVoicesOf(const AudioSource& source) {
    // The ids are gathered first because StopVoice erases from the list being walked. Parked
    // voices are not in it and stay.
    std::vector<VoiceId> ids;
    for (const Voice& v : voices_)
        if (v.source.get() == &source)
            ids.push_back(v.id);
    for (VoiceId id : ids)
        StopVoice(id);
}

void AudioSystem::AddListener(AudioListener& listener) {
    // Dead handles go first, so that the count is right and the warning can dereference the front
    // one.
    std::erase_if(listeners_, [](const Handle<AudioListener>& h) { return !h; });
    if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end())
        listeners_.push_back(listener.handle<AudioListener>());
    if (listeners_.size() > 1)
        Log::Warning("there are " + std::to_string(listeners_.size()) +
                     " audio listeners; the one on '" + listeners_.front()->object().name() +
                     "' is used");
}

void AudioSystem::RemoveListener(AudioListener& listener) {
    std::erase_if(listeners_,
                  [&](const Handle<AudioListener>& h) { return !h || h.get() == &listener; });
}

void AudioSystem::SetMasterVolume(float volume) {
    listener_.volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

AudioMixer& AudioSystem::AddMixer(AudioMixer mixer) {
    // A group reported as unknown may exist now; if it still does not, it is reported once more.
    unknownGroups_.clear();
    for (auto& m : mixers_)
        if (m->name() == mixer.name()) {
            *m = std::move(mixer);
            return *m;
        }
    mixers_.push_back(std::make_unique<AudioMixer>(std::move(mixer)));
    return *mixers_.back();
}

AudioMixer* AudioSystem::LoadMixer(std::string_view path) {
    auto file = files::ReadDataFile(engine_->config().dataDir, path);
    if (!file) {
        Log::Error("audio mixer " + std::string(path) + ": " + file.error().message);
        return nullptr;
    }
    auto mixer = AudioMixer::FromJson(*file, path);
    // FromJson reports bad data itself, so no further line is logged here.
    return mixer ? &AddMixer(std::move(*mixer)) : nullptr;
}

AudioMixer* AudioSystem::FindMixer(std::string_view name) {
    for (auto& m : mixers_)
        if (m->name() == name)
            return m.get();
    return nullptr;
}

float AudioSystem::GroupGain(std::string_view group) {
    if (group.empty())
        return 1;
    // The name is split at its first slash: "A/B/C" means group "B/C" in mixer "A". Such a name is
    // not searched for in other mixers, while a bare name takes the first mixer that has the
    // group.
    if (auto slash = group.find('/'); slash != std::string_view::npos) {
        if (AudioMixer* m = FindMixer(group.substr(0, slash)))
            if (int g = m->FindGroup(group.substr(slash + 1)); g >= 0)
                return m->GroupGain(g);
    } else {
        for (auto& m : mixers_)
            if (int g = m->FindGroup(group); g >= 0)
                return m->GroupGain(g);
    }
    // Runs for each voice in each frame, so the set lets a missing name through to the log only
    // once.
    if (unknownGroups_.emplace(group).second)
        Log::Warning("audio mixer group '" + std::string(group) + "' is not loaded");
    return 1;
}

void AudioSystem::RefreshListener() {
    std::erase_if(listeners_, [](const Handle<AudioListener>& h) { return !h; });
    // Without an enabled listener the last position and rotation remain, and distances are still
    // measured from there.
    listener_.present = false;
    for (const auto& h : listeners_) {
        if (!h->isActiveAndEnabled())
            continue;
        listener_.present = true;
        listener_.position = h->transform().position();
        listener_.rotation = h->transform().rotation();
        break;
    }
}

void AudioSystem::Refresh(Voice& v) {
    AudioSource* s = v.source.get();
    if (!s)
        return;
    // A one-shot keeps loop at false, whatever its source says, or it would never end.
    if (!v.oneShot)
        v.loop = s->loop;
    v.volume = std::clamp(s->volume, 0.0f, 1.0f) * v.volumeScale;
    v.pitch = std::isfinite(s->pitch) ? std::max(s->pitch, 0.0f) : 0.0f;
    v.panStereo = std::clamp(s->panStereo, -1.0f, 1.0f);
    v.spatialBlend = std::clamp(s->spatialBlend, 0.0f, 1.0f);
    v.dopplerLevel = s->dopplerLevel;
    v.spread = s->spread;
    v.reverbZoneMix = s->reverbZoneMix;
    v.priority = std::clamp(s->priority, 0, 256);
    v.position = s->transform().position();
    float distance = glm::length(v.position - listener_.position);
    // Blends between no distance effect and the full one: a distance gain of 0.25 at a blend of
    // 0.5 gives 1 - 0.75 x 0.5 = 0.625.
    float placed = 1 + (DistanceGain(*s, distance) - 1) * v.spatialBlend;
    float master = s->ignoreListenerVolume ? 1.0f : listener_.volume;
    // Muting affects the gain alone; volume keeps its value and the clip goes on advancing.
    v.gain = (s->mute ? 0.0f : v.volume) * GroupGain(s->outputAudioMixerGroup) * master * placed;
}

void AudioSystem::Advance(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0)
        seconds = 0;
    RefreshListener();
    listener_.applicationPaused = engine_->paused();
    // Ended voices are collected and dealt with after the loop, since removing one would disturb
    // the iteration.
    std::vector<VoiceId> ended;
    for (Voice& v : voices_) {
        AudioSource* s = v.source.get();
        if (!s || !s->isActiveAndEnabled()) {
            ended.push_back(v.id);
            continue;
        }
        Refresh(v);
        v.held = listener_.applicationPaused || v.paused ||
                 (listener_.paused && !s->ignoreListenerPause);
        if (v.held)
            continue;
        const double length = v.clip->length();
        v.time += double(seconds) * v.pitch;
        if (v.time < length)
            continue;
        // The overshoot carries into the next round: a 3 second loop that reaches 3.2 goes on at
        // 0.2. An empty clip ends even when looping, as fmod by zero has no usable result.
        if (v.loop && length > 0)
            v.time = std::fmod(v.time, length);
        else
            ended.push_back(v.id);
    }
    for (VoiceId id : ended) {
        // Looked up again by id, because each removal before it shifts the list.
        const Voice* v = FindVoice(id);
        if (AudioSource* s = v ? v->source.get() : nullptr; s && s->main_ == id) {
            // Cleared before parking or stopping, so the source no longer counts this voice as its
            // main one.
            s->main_ = 0;
            if (s->keepVoice && s->isActiveAndEnabled()) {
                s->Keep(*this, id);
                continue;
            }
        }
        StopVoice(id);
    }
    // Walking backwards is needed because DropParked fills the gap with the last voice, which has
    // been checked by then.
    for (std::size_t i = parked_.size(); i-- > 0;)
        if (!parked_[i].source)
            DropParked(parked_[i].id);
    output_->Update(voices_, listener_);
}

void AudioSystem::OnBeforeRender(Engine& engine) {
    // Unscaled time keeps sound at its normal rate when game time is slowed or sped up.
    Advance(engine.time().unscaledDeltaTime());
}

}  // namespace engine

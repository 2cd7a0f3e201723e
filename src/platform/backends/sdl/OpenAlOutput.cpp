/*
 * Mirrors the engine's voices as OpenAL sources, which play clip samples converted to shared
 * 16-bit buffers. Open brings up the device and the current context that the other calls depend
 * on. Voice events create, stop, rewind or delete a source, and Update then carries gain, pitch,
 * position and pause state to the sources that exist. Both paths go through Apply, which compares
 * each value with the one cached in Source. Update passes over a voice without an entry in
 * sources_, while VoiceRestarted tries to start it anew.
 */
#include "platform/backends/sdl/OpenAlOutput.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/Log.h"

namespace engine {

// Either pointer may still be null when this is destroyed, so Open can return at any step and
// leave the cleanup to it.
struct OpenAlOutput::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    ~Device() {
        // A context must stop being current before it is destroyed, and the device can be closed
        // once its contexts are gone.
        alcMakeContextCurrent(nullptr);
        if (context)
            alcDestroyContext(context);
        if (device)
            alcCloseDevice(device);
    }
};

namespace {

// The sound libraries below OpenAL write their own lines to standard error while they look for a
// device (nine of them on a machine without one); the caller reports the outcome in one line.
class QuietStandardError {
  public:
    // Points the descriptor itself at /dev/null, because C libraries write to it directly. This
    // affects the whole process until the destructor runs.
    QuietStandardError() {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        // Without a saved copy there would be no way back, so the redirection is then left out.
        if (saved_ >= 0 && null >= 0)
            ::dup2(null, STDERR_FILENO);
        if (null >= 0)
            ::close(null);
    }
    // Flushes first, so that text buffered during the silence goes to /dev/null and not to the
    // restored stream.
    ~QuietStandardError() {
        std::fflush(stderr);
        if (saved_ >= 0) {
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
        }
    }
    // A copy would restore and close the same saved descriptor twice.
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

  private:
    int saved_ = -1;
};

}  // namespace

std::unique_ptr<OpenAlOutput> OpenAlOutput::Open(std::string& error) {
    std::unique_ptr<OpenAlOutput> out(new OpenAlOutput());
    out->device_ = std::make_unique<Device>();
    // Declared after `out`, so it is destroyed first: on a failed return, standard error is back
    // before the device is closed.
    const QuietStandardError quiet;
    out->device_->device = alcOpenDevice(nullptr);
    if (!out->device_->device) {
        error = "no sound device";
        return nullptr;
    }
    out->device_->context = alcCreateContext(out->device_->device, nullptr);
    if (!out->device_->context || !alcMakeContextCurrent(out->device_->context)) {
        error = "no sound context";
        return nullptr;
    }
    alDistanceModel(AL_NONE);
    return out;
}

// Sources go before buffers, since OpenAL refuses to delete a buffer that a source still uses. The
// context is still there, because device_ is destroyed after this body.
OpenAlOutput::~OpenAlOutput() {
    for (auto& [_, source] : sources_) {
        alSourceStop(source.id);
        alDeleteSources(1, &source.id);
    }
    for (auto& [_, entry] : buffers_)
        alDeleteBuffers(1, &entry.second);
}

// Returns the clip's cached buffer or makes one; 0 means failure, and callers then play nothing.
// The clip must not be null.
unsigned OpenAlOutput::BufferFor(const AudioClipPtr& clip) {
    auto it = buffers_.find(clip.get());
    // The address alone does not identify a clip. The weak pointer of a destroyed clip locks to
    // null, so a new clip at the same address does not match.
    if (it != buffers_.end() && it->second.first.lock() == clip)
        return it->second.second;
    if (it != buffers_.end()) {  // an old clip at a reused address
        alDeleteBuffers(1, &it->second.second);
        buffers_.erase(it);
    }
    // 16-bit samples: every OpenAL has them (float buffers are an extension).
    const auto data = clip->data();
    std::vector<std::int16_t> pcm(data.size());
    // Clamping keeps loud samples from overflowing: 1.5 becomes 32767, -1 becomes -32767, and 0.5
    // becomes 16383 after truncation.
    std::transform(data.begin(), data.end(), pcm.begin(), [](float s) {
        return static_cast<std::int16_t>(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    });
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), clip->frequency());
    if (alGetError() != AL_NO_ERROR) {
        Log::Warning("Sound '" + clip->name() + "' cannot be handed to the sound device");
        // Nothing is cached on failure, so the next attempt to play the clip converts it again.
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    buffers_[clip.get()] = {clip, buffer};
    return buffer;
}

void OpenAlOutput::Apply(Source& source, const Voice& voice, const ListenerState& listener) {
    // The cached gain and pitch start at -1, outside both clamped ranges, so a new source gets its
    // first values sent.
    const float gain = std::max(0.0f, voice.gain);
    if (gain != source.gain)
        alSourcef(source.id, AL_GAIN, source.gain = gain);
    const float pitch = std::clamp(voice.pitch, 0.01f, 4.0f);
    if (pitch != source.pitch)
        alSourcef(source.id, AL_PITCH, source.pitch = pitch);
    const int looping = voice.loop ? AL_TRUE : AL_FALSE;
    if (looping != source.looping)
        alSourcei(source.id, AL_LOOPING, source.looping = looping);
    Vec3 position;
    int relative = AL_FALSE;
    // A blend of exactly 0.5 still counts as flat.
    if (voice.spatialBlend > 0.5f && listener.present) {
        // Placed in the world: direction from the listener (the gain already holds distance).
        position = Vec3(voice.position.x, voice.position.y, -voice.position.z);
    } else {
        // Flat: the stereo pan as a position on a half circle in front of the listener.
        const float pan = std::clamp(voice.panStereo, -1.0f, 1.0f);
        relative = AL_TRUE;
        // Pan 0 gives (0, 0, -1), straight ahead in OpenAL; 0.6 gives (0.6, 0, -0.8). The distance
        // stays 1 across the whole range.
        position = Vec3(pan, 0.0f, -std::sqrt(1.0f - pan * pan));
    }
    if (relative != source.relative)
        alSourcei(source.id, AL_SOURCE_RELATIVE, source.relative = relative);
    if (position != source.position) {
        source.position = position;
        alSource3f(source.id, AL_POSITION, position.x, position.y, position.z);
    }
}

void OpenAlOutput::VoiceStarted(const Voice& voice) {
    if (!voice.clip || voice.clip->samples() == 0)
        return;
    const unsigned buffer = BufferFor(voice.clip);
    if (!buffer)
        return;
    Source source;
    alGenSources(1, &source.id);
    if (alGetError() != AL_NO_ERROR)
        return;  // out of sources: the sound is skipped, the game goes on
    alSourcei(source.id, AL_BUFFER, static_cast<ALint>(buffer));
    source.buffer = buffer;
    // No listener is passed to this call, so a default one stands in until Update applies the real
    // one.
    Apply(source, voice, ListenerState{});
    alSourcef(source.id, AL_SEC_OFFSET, static_cast<float>(voice.time));
    if (!voice.paused && !paused_)
        alSourcePlay(source.id);
    // Stored last, so the early returns above leave no entry behind.
    sources_[voice.id] = source;
}

void OpenAlOutput::VoiceStopped(const Voice& voice) {
    auto it = sources_.find(voice.id);
    if (it == sources_.end())
        return;
    alSourceStop(it->second.id);
    alDeleteSources(1, &it->second.id);
    sources_.erase(it);
}

void OpenAlOutput::VoiceParked(const Voice& voice) {
    if (auto it = sources_.find(voice.id); it != sources_.end())
        alSourceStop(it->second.id);
}

void OpenAlOutput::VoiceRestarted(const Voice& voice) {
    auto it = sources_.find(voice.id);
    if (it == sources_.end()) {
        VoiceStarted(voice);
        return;
    }
    // The voice may come back with another clip, so the buffer is looked up again; without one the
    // source is given up.
    const unsigned buffer = voice.clip && voice.clip->samples() > 0 ? BufferFor(voice.clip) : 0;
    if (!buffer) {
        VoiceStopped(voice);
        return;
    }
    Source& source = it->second;
    // OpenAL also rejects a new buffer on a playing or paused source, so this has to come before
    // the AL_BUFFER call.
    alSourceRewind(source.id);  // back to its initial state: the offset applies on play
    if (buffer != source.buffer)
        alSourcei(source.id, AL_BUFFER, static_cast<ALint>(source.buffer = buffer));
    Apply(source, voice, ListenerState{});
    if (voice.time > 0)
        alSourcef(source.id, AL_SEC_OFFSET, static_cast<float>(voice.time));
    if (!voice.paused && !paused_)
        alSourcePlay(source.id);
}

void OpenAlOutput::Update(std::span<const Voice> voices, const ListenerState& listener) {
    // The engine's forward is +z and OpenAL's is -z, so z is negated here just as in Apply: (1, 2,
    // 3) becomes (1, 2, -3).
    alListener3f(AL_POSITION, listener.position.x, listener.position.y, -listener.position.z);
    const Vec3 f = listener.rotation * Vec3(0, 0, 1);
    const Vec3 u = listener.rotation * Vec3(0, 1, 0);
    // OpenAL expects the forward vector followed by the up vector. Without rotation this is (0, 0,
    // -1) and (0, 1, 0).
    const float orientation[6] = {f.x, f.y, -f.z, u.x, u.y, -u.z};
    alListenerfv(AL_ORIENTATION, orientation);
    alListenerf(AL_GAIN, 1.0f);  // the listener's volume is in every voice's gain
    for (const Voice& voice : voices) {
        auto it = sources_.find(voice.id);
        if (it == sources_.end())
            continue;
        Apply(it->second, voice, listener);
        ALint state = 0;
        // The state comes from OpenAL because a source can end by itself. One that has ended or is
        // parked reads as stopped, and neither branch below starts it again.
        alGetSourcei(it->second.id, AL_SOURCE_STATE, &state);
        const bool wantPaused = voice.held;
        if (wantPaused && state == AL_PLAYING)
            alSourcePause(it->second.id);
        else if (!wantPaused && state == AL_PAUSED)
            alSourcePlay(it->second.id);
    }
    // Kept for VoiceStarted and VoiceRestarted, which receive no listener.
    paused_ = listener.paused || listener.applicationPaused;
}

}  // namespace engine

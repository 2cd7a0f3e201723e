// SoundManager acquire, play and return of 16 sounds from its pool, against creating 16 objects
// with an audio source, playing them and destroying them, in the same engine. Goal:
// pool / direct <= 0.5.
//
// Each pair runs twice: with an output that keeps nothing (the engine's own work alone), and,
// in a build with the window backend, through the OpenAL output the game plays with (skipped
// when no sound device opens; ALSOFT_DRIVERS=null gives OpenAL a silent one).
//
// With the quiet output the pool saves less than half: the engine makes objects and components
// from pools of its own, so a fresh source costs little; both sides pay alike for the voice's
// first gain and position, and the pool also places each sound below its own object (a child's
// world position inverts the parent's matrix), which the fresh sources at the origin skip. What
// the pool keeps is the device's source and buffer, which the OpenAL pair measures.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "framework/audio/SoundConfig.h"
#include "framework/audio/SoundHandle.h"
#include "framework/audio/SoundInstance.h"
#include "framework/audio/SoundManager.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/backends/headless/HeadlessBackend.h"
#ifdef PUP_HAVE_SDL
#include "platform/backends/sdl/OpenAlOutput.h"
#endif

namespace {

constexpr int kSounds = 16;

// A device that keeps nothing. The headless recorder of the tests keeps every start it is told
// of, and its ever longer list would weigh on both sides alike.
class QuietOutput final : public engine::AudioOutput {
  public:
    void VoiceStarted(const engine::Voice&) override { ++starts_; }
    void VoiceStopped(const engine::Voice&) override {}
    void Update(std::span<const engine::Voice>, const engine::ListenerState&) override {}

  private:
    std::uint64_t starts_ = 0;
};

enum class Output { Quiet, OpenAl };

struct AudioEngine {
    explicit AudioEngine(Output output) {
        engine::EngineBackends b;
        b.video = std::make_unique<engine::HeadlessVideo>(1280, 720);
        b.input = std::make_unique<engine::QueuedInput>();
        e = std::make_unique<engine::Engine>(engine::EngineConfig{}, std::move(b));
        engine::AudioSystem& audio = e->Service<engine::AudioSystem>();
        if (output == Output::Quiet) {
            audio.SetOutput(std::make_unique<QuietOutput>());
        } else {
#ifdef PUP_HAVE_SDL
            std::string error;
            if (auto device = engine::OpenAlOutput::Open(error))
                audio.SetOutput(std::move(device));
            else
                missing = error + " (ALSOFT_DRIVERS=null gives a silent one)";
#else
            missing = "built without the window backend";
#endif
        }
        e->world().CreateObject("listener").AddComponent<engine::AudioListener>();
        e->Step(1.0f / 60.0f);
    }
    std::unique_ptr<engine::Engine> e;
    engine::AudioClipPtr clip = engine::AudioClip::Silence("click", 200, 1, 1000);
    std::string missing;  // why the output asked for is not there
};

void BM_SoundManagerPool(benchmark::State& state, Output output) {
    AudioEngine audio(output);
    if (!audio.missing.empty()) {
        state.SkipWithError(audio.missing.c_str());
        return;
    }
    // Placed at the listener: a flat config would admit one new copy per frame only.
    framework::SoundConfig config;
    config.SetClips(audio.clip, nullptr, nullptr);
    config.SetSpatialBlend(1);
    std::array<framework::SoundHandle, kSounds> handles;
    // The pool grows to 16 on the first round and is only reused from then on.
    auto round = [&] {
        for (framework::SoundHandle& h : handles) {
            h = framework::SoundManager::Acquire(&config, {0, 0, 0});
            h.Play();
        }
        for (const framework::SoundHandle& h : handles)
            h.ForEachLive([](framework::SoundInstance& sound) { sound.EndNow(); });
    };
    round();
    for (auto _ : state) {
        round();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kSounds);
}

void BM_DirectAudioSources(benchmark::State& state, Output output) {
    AudioEngine audio(output);
    if (!audio.missing.empty()) {
        state.SkipWithError(audio.missing.c_str());
        return;
    }
    engine::World& world = audio.e->world();
    std::array<engine::SceneObject*, kSounds> objects{};
    for (auto _ : state) {
        for (engine::SceneObject*& o : objects) {
            o = &world.CreateObject("sound");
            auto& source = o->AddComponent<engine::AudioSource>();
            source.playOnAwake = false;
            source.spatialBlend = 1;
            source.SetClip(audio.clip);
            source.Play();
        }
        for (engine::SceneObject* o : objects)
            world.Destroy(*o);
        world.FlushDestroyed();  // as at the end of a frame
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kSounds);
}

}  // namespace

BENCHMARK_CAPTURE(BM_SoundManagerPool, quiet, Output::Quiet);
BENCHMARK_CAPTURE(BM_DirectAudioSources, quiet, Output::Quiet);
BENCHMARK_CAPTURE(BM_SoundManagerPool, openal, Output::OpenAl);
BENCHMARK_CAPTURE(BM_DirectAudioSources, openal, Output::OpenAl);

// SoundManager acquire, play and return of 16 sounds from its pool, against creating 16 objects
// with an audio source, playing them and destroying them, in the same headless engine. Goal:
// pool / direct <= 0.5.

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "framework/audio/SoundConfig.h"
#include "framework/audio/SoundHandle.h"
#include "framework/audio/SoundInstance.h"
#include "framework/audio/SoundManager.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/backends/headless/HeadlessBackend.h"

namespace {

constexpr int kSounds = 16;

struct AudioEngine {
    AudioEngine() {
        engine::EngineBackends b;
        b.video = std::make_unique<engine::HeadlessVideo>(1280, 720);
        b.input = std::make_unique<engine::QueuedInput>();
        e = std::make_unique<engine::Engine>(engine::EngineConfig{}, std::move(b));
        e->world().CreateObject("listener").AddComponent<engine::AudioListener>();
        e->Step(1.0f / 60.0f);
    }
    std::unique_ptr<engine::Engine> e;
    engine::AudioClipPtr clip = engine::AudioClip::Silence("click", 200, 1, 1000);
};

void BM_SoundManagerPool(benchmark::State& state) {
    AudioEngine audio;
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

void BM_DirectAudioSources(benchmark::State& state) {
    AudioEngine audio;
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

BENCHMARK(BM_SoundManagerPool);
BENCHMARK(BM_DirectAudioSources);

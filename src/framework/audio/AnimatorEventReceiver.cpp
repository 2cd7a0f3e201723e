/*
 * Turns the object reference of an animation event into a sound or an effect. OnAnimationEvent
 * asks EventTargets what the path names; the first request classifies it, reading the file if it
 * is JSON, and later ones take the stored answer. A cue is then played at this object's position,
 * and an effect also takes its rotation. The result tells the caller whether the event was used
 * here.
 */
#include "framework/audio/AnimatorEventReceiver.h"

#include <map>
#include <nlohmann/json.hpp>

#include "framework/EngineAccess.h"
#include "framework/audio/AudioTypes.h"
#include "framework/audio/SoundCue.h"
#include "framework/audio/SoundManager.h"
#include "framework/effects/EffectManager.h"
#include "platform/DataAssets.h"
#include "platform/DataPaths.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"

namespace framework {

namespace {

// What the object references of animation events name, looked at once per file and engine.
struct EventTargets final : engine::EngineService {
    enum class Kind { Nothing, Cue, Effect };
    struct Target {
        Kind kind = Kind::Nothing;
        std::shared_ptr<SoundCue> cue;
    };
    std::map<std::string, Target, std::less<>> targets;

    const Target& Find(engine::Engine& e, std::string_view path) {
        auto it = targets.find(path);
        if (it != targets.end())
            return it->second;
        // Failures are stored as Nothing too, so a bad file is read and warned about once, and a
        // later correction of it stays unnoticed. Map nodes do not move, so returned references
        // survive later insertions.
        return targets.emplace(std::string(path), Classify(e, path)).first->second;
    }

    static Target Classify(engine::Engine& e, std::string_view path) {
        if (!path.ends_with(".json"))
            return {};  // a sound clip, a picture: somebody else's
        auto text = engine::files::ReadDataFile(e.config().dataDir, path);
        if (!text) {
            engine::Log::Warning("animation event: '" + std::string(path) +
                                 "' cannot be read: " + text.error().message);
            return {};
        }
        // With exceptions off, a syntax error gives a discarded value, which is no object and so
        // ends in the warning below.
        const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
        if (!json.is_object()) {
            engine::Log::Warning("animation event: '" + std::string(path) + "' is no JSON object");
            return {};
        }
        if (!json.contains("type"))
            return {Kind::Effect, nullptr};  // a template; the effect manager checks its root
        engine::DataAssets& assets = e.Service<engine::DataAssets>();
        // The audio asset types may not be registered yet in this engine; testing for one of them
        // avoids registering the group again.
        if (!assets.Has(SoundCue::kTypeName))
            RegisterAudioAssets(assets);
        std::shared_ptr<engine::DataAsset> asset = assets.Load(path);
        // The cast leaves asset untouched, so the warning below can still name its type; a null
        // asset skips both branches.
        if (auto cue = std::dynamic_pointer_cast<SoundCue>(asset))
            return {Kind::Cue, std::move(cue)};
        if (asset)
            engine::Log::Warning("animation event: '" + std::string(path) + "' is a " +
                                 std::string(asset->TypeName()) + ", not a SoundCue");
        return {};
    }
};

}  // namespace

bool AnimatorEventReceiver::OnAnimationEvent(const engine::AnimationEvent& event) {
    const std::string_view path = event.objectReferenceParameter();
    engine::Engine* e = CurrentEngine();
    if (path.empty() || e == nullptr)
        return false;
    const EventTargets::Target& target = e->Service<EventTargets>().Find(*e, path);
    switch (target.kind) {
        case EventTargets::Kind::Cue:
            SoundManager::PlayOneShot(target.cue.get(), transform().position());
            return true;
        case EventTargets::Kind::Effect: {
            const EffectHandle effect =
                EffectManager::Acquire(path, transform().position(), transform().rotation());
            effect.Play();
            // The handle is not kept past this call, so nothing here could end a looping effect
            // later.
            if (effect.isLoop())
                effect.Stop();
            return effect.m_Id != 0;
        }
        case EventTargets::Kind::Nothing:
            break;
    }
    return false;
}

}  // namespace framework

/*
 * Mixes the running rumbles into one pair of motor values per frame. PlayOneShot finds or creates
 * the hidden component and adds an entry; the component's Update then ages each entry, evaluates
 * its config, weights the result by distance and intensity, and drops the entry once its duration
 * is over. Listener position and intensity live in engine state apart from the component, so
 * setting them does not need a rumble manager object.
 */
#include "framework/effects/RumbleManager.h"

#include <algorithm>

#include "framework/EngineState.h"
#include "framework/effects/HiddenComponent.h"
#include "framework/effects/RumbleConfig.h"
#include "framework/input/GamePad.h"
#include "framework/scenes/Commandline.h"
#include "framework/scenes/TimeManager.h"
#include "platform/SceneObject.h"

namespace framework {

namespace {

struct RumbleState final : engine::EngineService {
    engine::Vec3 listenerPosition{0, 0, 0};
    float intensity = 1;
};

// Falls off linearly between the two distances: with 0 and 10, a distance of 2.5 gives 1 - 2.5 /
// 10 = 0.75.
float DistanceFactor(const RumbleConfig& config, float d) {
    if (d <= config.minDistance())
        return 1;
    if (d >= config.maxDistance())
        return 0;
    const float range = config.maxDistance() - config.minDistance();
    return range > 0 ? 1 - (d - config.minDistance()) / range : 1.0f;
}

}  // namespace

void RumbleManagerInternal::Add(const RumbleConfig& config, engine::Vec3 position,
                                engine::SceneObject* follow) {
    if (!Commandline::GetBool("-RumbleEnabled", true))
        return;
    Entry entry;
    // Only the address is kept, so the config has to outlive the rumble.
    entry.config = &config;
    entry.position = position;
    if (follow != nullptr)
        entry.transform = follow->handle();
    m_Active.push_back(entry);
}

void RumbleManagerInternal::Update() {
    const engine::Time* time = CurrentTime();
    const float scale = RumbleManager::intensity();
    const engine::Vec3 listener = RumbleManager::listenerPosition();
    const bool stopped = TimeManager::timeScale() <= 0;
    float ma = 0;
    float mb = 0;
    // Goes backwards so that erasing an entry shifts only those already visited.
    for (std::size_t i = m_Active.size(); i-- > 0;) {
        Entry& e = m_Active[i];
        if (e.config == nullptr) {
            m_Active.erase(m_Active.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const bool unscaled = e.config->updateMode() == RumbleUpdateMode::UnscaledTime;
        // While time is stopped, a scaled rumble neither ages nor contributes; it carries on from
        // the same point afterwards.
        if (!unscaled && stopped)
            continue;
        if (time != nullptr)
            e.time += unscaled ? time->unscaledDeltaTime() : time->deltaTime();
        // Without an object to follow, the last stored position stays in use.
        if (engine::SceneObject* followed = e.transform.get())
            e.position = followed->transform().position();
        float ca = 0;
        float cb = 0;
        e.config->Evaluate(e.time, ca, cb);
        const float f = DistanceFactor(*e.config, glm::length(listener - e.position));
        // The strongest rumble wins, with no summing: 0.5 and 0.8 give 0.8.
        ma = std::max(ma, f * ca * scale);
        mb = std::max(mb, f * cb * scale);
        // Checked after mixing, so a rumble still counts in the frame in which it ends.
        if (e.time >= e.config->duration())
            m_Active.erase(m_Active.begin() + static_cast<std::ptrdiff_t>(i));
    }
    GamePad::SetVibration(ma, mb);
}

void RumbleManagerInternal::OnDestroy() {
    // No further Update will write zeros, so the motors are stopped here.
    GamePad::SetVibration(0, 0);
}

engine::Vec3 RumbleManager::listenerPosition() {
    RumbleState* state = FindCurrentState<RumbleState>();
    return state ? state->listenerPosition : engine::Vec3{0, 0, 0};
}

void RumbleManager::SetListenerPosition(engine::Vec3 position) {
    if (RumbleState* state = CurrentState<RumbleState>())
        state->listenerPosition = position;
}

float RumbleManager::intensity() {
    RumbleState* state = FindCurrentState<RumbleState>();
    return state ? state->intensity : 1.0f;
}

void RumbleManager::SetIntensity(float value) {
    if (RumbleState* state = CurrentState<RumbleState>())
        state->intensity = value;
}

RumbleManagerInternal* RumbleManager::instance(bool create) {
    return HiddenComponent<RumbleManagerInternal>(k_ObjectName, create);
}

void RumbleManager::PlayOneShot(const RumbleConfig* config, engine::Vec3 position) {
    if (config == nullptr)
        return;
    if (RumbleManagerInternal* manager = instance())
        manager->Add(*config, position);
}

}  // namespace framework

/*
 * Keeps the enabled layers and the running shakes, and drives the layers once per frame. Enabled
 * layers register themselves; Play binds a new shake to a matching layer, and LateUpdate
 * evaluates, ages and drops shakes. The static CameraShakeManager forwards to the hidden component
 * and keeps the global intensity in a separate engine service, so the scale does not depend on
 * that component existing.
 */
#include "framework/effects/CameraShakeManager.h"

#include <algorithm>

#include "framework/EngineState.h"
#include "framework/effects/CameraShakeConfig.h"
#include "framework/effects/CameraShakeLayer.h"
#include "framework/effects/HiddenComponent.h"

namespace framework {

namespace {

constexpr float kTwoPi = 6.2831855f;

struct CameraShakeState final : engine::EngineService {
    float intensity = 1;
};

}  // namespace

void CameraShakeManagerInternal::AddLayer(CameraShakeLayer& layer) {
    // Registering the same layer twice keeps one entry.
    if (std::find(m_Layers.begin(), m_Layers.end(), &layer) == m_Layers.end())
        m_Layers.push_back(layer.handle<CameraShakeLayer>());
}

void CameraShakeManagerInternal::RemoveLayer(CameraShakeLayer& layer) {
    auto it = std::find(m_Layers.begin(), m_Layers.end(), &layer);
    if (it != m_Layers.end())
        m_Layers.erase(it);
}

void CameraShakeManagerInternal::Play(const CameraShakeConfig& config, engine::Vec3 position,
                                      float intensity) {
    engine::Handle<CameraShakeLayer> chosen;
    // Walks from the newest layer, so the last one registered wins among layers with the same id.
    // Going backwards also lets dead handles be erased without shifting entries still to be
    // visited.
    for (std::size_t i = m_Layers.size(); i-- > 0;) {
        CameraShakeLayer* layer = m_Layers[i].get();
        if (layer == nullptr) {
            m_Layers.erase(m_Layers.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // Ids are compared by address, not by content.
        if (layer->layerId() == config.layerId()) {
            chosen = m_Layers[i];
            break;
        }
    }
    // The layer is fixed here for the shake's whole life. If none matched, the shake is still
    // queued with an empty handle, and the next LateUpdate drops it.
    Shake shake;
    // Only the address is kept, so the config must outlive the shake.
    shake.config = &config;
    shake.intensity = std::clamp(intensity, 0.0f, 1.0f);
    // Drawn once per shake, so repeated shakes from one config can differ while each stays
    // continuous.
    shake.globalPhase = CurrentRandom().Range(0.0f, kTwoPi);
    shake.position = position;
    shake.layer = chosen;
    m_Shakes.push_back(shake);
}

void CameraShakeManagerInternal::LateUpdate() {
    const engine::Time* time = CurrentTime();
    // Read every frame, so a changed global intensity also affects shakes already running.
    const float global = CameraShakeManager::intensity();
    for (std::size_t i = m_Shakes.size(); i-- > 0;) {
        Shake& s = m_Shakes[i];
        CameraShakeLayer* layer = s.layer.get();
        // Tested before evaluating: with a total duration of 0.3 and frames of 0.25 s, a shake is
        // evaluated at 0 and 0.25, then dropped at 0.5.
        if (s.config == nullptr || layer == nullptr || s.duration > s.config->duration()) {
            m_Shakes.erase(m_Shakes.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const float k = s.intensity * global;
        layer->Shake(s.config->EvaluatePosition(s.duration, k, s.globalPhase),
                     s.config->EvaluateRotation(s.duration, k, s.globalPhase));
        // Time advances after the evaluation, so the first frame samples time 0. Without a clock
        // the shake does not age.
        if (time != nullptr)
            s.duration += s.config->updateMode() == CameraShakeConfig::k_UnscaledUpdateMode
                              ? time->unscaledDeltaTime()
                              : time->deltaTime();
    }
    // A second pass, because every shake must have added its offset before any layer writes its
    // sum.
    for (std::size_t i = m_Shakes.size(); i-- > 0;)
        if (CameraShakeLayer* layer = m_Shakes[i].layer.get())
            layer->ApplyShakes();
}

float CameraShakeManager::intensity() {
    CameraShakeState* state = FindCurrentState<CameraShakeState>();
    // With no stored state the scale is 1, matching the field's default.
    return state ? state->intensity : 1.0f;
}

void CameraShakeManager::SetIntensity(float value) {
    if (CameraShakeState* state = CurrentState<CameraShakeState>())
        state->intensity = std::clamp(value, 0.0f, 1.0f);
}

CameraShakeManagerInternal* CameraShakeManager::instance(bool create) {
    return HiddenComponent<CameraShakeManagerInternal>(k_ObjectName, create);
}

void CameraShakeManager::PlayOneShot(const CameraShakeConfig* config, engine::Vec3 position,
                                     float intensity) {
    if (config == nullptr)
        return;
    if (CameraShakeManagerInternal* manager = instance())
        manager->Play(*config, position, intensity);
}

void CameraShakeManager::AddLayer(CameraShakeLayer* layer) {
    if (layer == nullptr)
        return;
    if (CameraShakeManagerInternal* manager = instance())
        manager->AddLayer(*layer);
}

void CameraShakeManager::RemoveLayer(CameraShakeLayer* layer) {
    if (layer == nullptr)
        return;
    if (CameraShakeManagerInternal* manager = instance(false))
        manager->RemoveLayer(*layer);
}

}  // namespace framework

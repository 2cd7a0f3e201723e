#pragma once

// One-shot camera shakes: a shake moves the CameraShakeLayer whose layer id is its config's, for
// the config's fade-in, play and fade-out time; it cannot be stopped early.
//
//   CameraShakeManager::PlayOneShot(config, transform().position(), 1);
//
// The running shakes live in a hidden component (on "Zzz_CameraShakeManager", made on first use)
// that applies them late in each frame, after the ordinary updates.

#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"

namespace framework {

class CameraShakeConfig;
class CameraShakeLayer;

class CameraShakeManagerInternal : public engine::Component {
    ENGINE_COMPONENT(CameraShakeManagerInternal)
  public:
    struct Shake {
        const CameraShakeConfig* config = nullptr;
        float intensity = 1;
        float duration = 0;  // seconds since it began
        float globalPhase = 0;
        engine::Vec3 position{0, 0, 0};
        engine::Handle<CameraShakeLayer> layer;
    };

    void Play(const CameraShakeConfig& config, engine::Vec3 position, float intensity);
    void AddLayer(CameraShakeLayer& layer);
    void RemoveLayer(CameraShakeLayer& layer);
    const std::vector<Shake>& shakes() const { return m_Shakes; }
    std::size_t layerCount() const { return m_Layers.size(); }

  protected:
    void LateUpdate() override;

  private:
    std::vector<engine::Handle<CameraShakeLayer>> m_Layers;
    std::vector<Shake> m_Shakes;
};

class CameraShakeManager {
  public:
    static constexpr std::string_view k_ObjectName = "Zzz_CameraShakeManager";

    // Global scale of every shake, kept in 0..1.
    static float intensity();
    static void SetIntensity(float value);

    // Nothing without a config; the intensity is kept in 0..1.
    static void PlayOneShot(const CameraShakeConfig* config, engine::Vec3 position,
                            float intensity = 1);
    // Called by CameraShakeLayer when it is enabled and disabled. Adding makes the hidden
    // component when needed; removing never does.
    static void AddLayer(CameraShakeLayer* layer);
    static void RemoveLayer(CameraShakeLayer* layer);

    static CameraShakeManagerInternal* instance(bool create = true);
};

}  // namespace framework

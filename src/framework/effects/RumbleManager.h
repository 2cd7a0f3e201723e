#pragma once

// One-shot gamepad rumbles: every frame the strongest value of all running rumbles per motor,
// scaled by the distance from the listener position, goes to GamePad::SetVibration; the motors
// stop in the first frame nothing contributes. A rumble cannot be stopped early. With the
// command-line parameter "-RumbleEnabled" false no rumble is started.
//
//   RumbleManager::PlayOneShot(config, transform().position());
//
// The running rumbles live in a hidden component on "Zzz_RumbleManager", made on first use.

#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"

namespace engine {
class SceneObject;
}

namespace framework {

class RumbleConfig;

class RumbleManagerInternal : public engine::Component {
    ENGINE_COMPONENT(RumbleManagerInternal)
  public:
    struct Entry {
        float time = 0;  // seconds elapsed
        const RumbleConfig* config = nullptr;
        engine::Handle<engine::SceneObject> transform;  // followed when set
        engine::Vec3 position{0, 0, 0};
    };

    RumbleManagerInternal() { m_Active.reserve(8); }
    void Add(const RumbleConfig& config, engine::Vec3 position,
             engine::SceneObject* follow = nullptr);
    const std::vector<Entry>& active() const { return m_Active; }

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    std::vector<Entry> m_Active;
};

class RumbleManager {
  public:
    static constexpr std::string_view k_ObjectName = "Zzz_RumbleManager";

    // Where distances are measured from (the origin unless a caller sets it).
    static engine::Vec3 listenerPosition();
    static void SetListenerPosition(engine::Vec3 position);
    // Global scale of every rumble (not clamped).
    static float intensity();
    static void SetIntensity(float value);

    // Nothing without a config.
    static void PlayOneShot(const RumbleConfig* config, engine::Vec3 position);

    static RumbleManagerInternal* instance(bool create = true);
};

}  // namespace framework

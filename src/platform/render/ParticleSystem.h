#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Reflection.h"
#include "platform/render/DrawSource.h"

namespace engine {

class Random;

// One particle, drawn as a quad facing the camera.
struct Particle {
    Vec3 position{0, 0, 0};  // in the system's simulation space
    Vec3 velocity{0, 0, 0};
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Color color = Color::White();

    float remainingLifetime() const { return lifetime - age; }
};

// Where particles live once emitted: moving with the emitter, or left behind in the world.
enum class ParticleSimulationSpace { Local, World };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

template <>
struct EnumNames<ParticleSimulationSpace> {
    static constexpr std::string_view names[] = {"Local", "World"};
};

// An emitter simulated by the engine each frame (in scaled time). While playing it emits
// `rateOverTime` particles a second from a cone around its object's forward axis; a cycle
// lasts `duration` seconds and repeats when looping, otherwise emission ends with it and the
// system stops playing once its last particle has died.
class ParticleSystem final : public Component, public DrawSource {
    ENGINE_COMPONENT(ParticleSystem)
  public:
    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;
    float startDelay = 0;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    Color startColor = Color::White();
    float gravityModifier = 0;
    int maxParticles = 1000;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    // Emission cone: half angle in degrees and the radius of the disc particles start on.
    float shapeAngle = 25;
    float shapeRadius = 1;
    std::string materialName;

    template <class V>
    void Fields(V& v) {
        v("duration", duration);
        v("looping", looping);
        v("playOnAwake", playOnAwake);
        v("startDelay", startDelay);
        v("startLifetime", startLifetime);
        v("startSpeed", startSpeed);
        v("startSize", startSize);
        v("startColor", startColor);
        v("gravityModifier", gravityModifier);
        v("maxParticles", maxParticles);
        v("simulationSpace", simulationSpace);
        v("emissionEnabled", emissionEnabled_);
        v("rateOverTime", rateOverTime_);
        v("shapeAngle", shapeAngle);
        v("shapeRadius", shapeRadius);
        v("material", materialName);
    }

    // Starts a cycle (a playing system carries on); with children, also every particle system
    // below this object.
    void Play(bool withChildren = true);
    // Ends the cycle; the particles already out live on unless they are cleared too.
    void Stop(bool withChildren = true,
              ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    // Removes every particle at once.
    void Clear(bool withChildren = true);
    // Emits `count` particles now, playing or not.
    void Emit(int count);
    // Advances the simulation by `seconds` (the frame update does this with the frame time).
    void Simulate(float seconds);

    bool emissionEnabled() const { return emissionEnabled_; }
    void SetEmissionEnabled(bool enabled) { emissionEnabled_ = enabled; }
    float rateOverTime() const { return rateOverTime_; }
    void SetRateOverTime(float rate) { rateOverTime_ = rate > 0 ? rate : 0; }

    bool isPlaying() const { return playing_; }
    bool isStopped() const { return !playing_ && particles_.empty(); }
    // Playing, past its start delay and inside the cycle, with emission on.
    bool isEmitting() const;
    // Playing or with particles left; with children, any system below counts too.
    bool IsAlive(bool withChildren = true) const;
    int particleCount() const { return static_cast<int>(particles_.size()); }
    std::span<const Particle> particles() const { return particles_; }

    // Its living particles as camera-facing squares, unlit and blended.
    void AppendDrawItems(const DrawContext& context, std::vector<DrawItem>& out) const override;
    // Seconds into the current cycle.
    float time() const { return time_; }
    // A particle's position in the world.
    Vec3 WorldPosition(const Particle& particle) const;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    std::vector<ParticleSystem*> Family(bool withChildren) const;
    void SpawnOne(Random& random);

    bool emissionEnabled_ = true;
    float rateOverTime_ = 10;
    bool playing_ = false;
    float time_ = 0;
    float delayLeft_ = 0;
    double emitDebt_ = 0;
    std::vector<Particle> particles_;
};

}  // namespace engine

/*
 * Runs a particle effect from birth to drawing. Update hands the frame time to Simulate, which
 * ages and moves the live particles, drops the expired ones and then turns elapsed time into a
 * whole number of births, which Emit caps and SpawnOne fills in. Play and the playback clock
 * govern new births only; existing particles keep moving until they expire or are cleared.
 * AppendDrawItems reads the same particle list and packs it into one mesh of squares.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/render/Billboards.h"
#include "platform/render/MaterialLibrary.h"

namespace engine {

namespace {

constexpr float kGravity = 9.81f;
// The most particles one frame may add, so that a huge frame time or rate cannot stall.
constexpr int kLargestBurst = 100000;

}  // namespace

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) const {
    if (!withChildren)
        return {const_cast<ParticleSystem*>(this)};
    std::vector<ParticleSystem*> family = object().GetComponentsInChildren<ParticleSystem>(true);
    // Puts this system in front if the search did not return it, so a call always reaches the
    // system it was made on.
    if (std::find(family.begin(), family.end(), this) == family.end())
        family.insert(family.begin(), const_cast<ParticleSystem*>(this));
    return family;
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) {
        // A system already playing keeps its clock and delay; it has to be stopped, or run out,
        // before Play restarts it.
        if (system->playing_)
            continue;
        system->playing_ = true;
        system->time_ = 0;
        system->emitDebt_ = 0;
        system->delayLeft_ = std::max(0.0f, system->startDelay);
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    for (ParticleSystem* system : Family(withChildren)) {
        // Without clearing, the live particles still age out, because Simulate moves them before
        // it looks at `playing_`.
        system->playing_ = false;
        system->emitDebt_ = 0;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear)
            system->particles_.clear();
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren))
        system->particles_.clear();
}

bool ParticleSystem::isEmitting() const {
    return playing_ && emissionEnabled_ && delayLeft_ <= 0 && (looping || time_ < duration);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    for (const ParticleSystem* system : Family(withChildren))
        if (system->playing_ || !system->particles_.empty())
            return true;
    return false;
}

void ParticleSystem::OnEnable() {
    if (playOnAwake)
        Play(false);
}

void ParticleSystem::OnDisable() {
    Stop(false, ParticleStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::Update() {
    if (Engine* engine = Engine::TryCurrent())
        Simulate(engine->time().deltaTime());
}

Vec3 ParticleSystem::WorldPosition(const Particle& particle) const {
    return simulationSpace == ParticleSimulationSpace::Local
               ? transform().TransformPoint(particle.position)
               : particle.position;
}

void ParticleSystem::Emit(int count) {
    Engine* engine = Engine::TryCurrent();
    Random fallback(1);
    Random& random = engine ? engine->random() : fallback;
    const int room = std::max(0, maxParticles - particleCount());
    // A negative count falls through to a loop that runs zero times, and a full system has no
    // room, so both add nothing.
    count = std::min({count, room, kLargestBurst});
    for (int i = 0; i < count; ++i)
        SpawnOne(random);
}

void ParticleSystem::SpawnOne(Random& random) {
    constexpr float kTau = 2 * std::numbers::pi_v<float>;
    const float cone = glm::radians(std::clamp(shapeAngle, 0.0f, 90.0f));
    const float tilt = random.Range(0.0f, cone);
    const float around = random.Range(0.0f, kTau);
    // The square root spreads starting points evenly over the disc: a quarter of its area lies
    // within half the radius, and sqrt(0.25) = 0.5.
    const float reach = std::sqrt(random.Value()) * std::max(0.0f, shapeRadius);
    const Vec3 outward(std::cos(around), std::sin(around), 0);
    // A unit vector around +Z, so `startSpeed` is the full speed: tilt 0 points straight along Z,
    // 90 degrees straight outward.
    const Vec3 direction(outward.x * std::sin(tilt), outward.y * std::sin(tilt), std::cos(tilt));

    Particle p;
    p.position = outward * reach;
    p.velocity = direction * startSpeed;
    p.lifetime = std::max(startLifetime, 1e-4f);
    p.size = startSize;
    p.color = startColor;
    // World particles are converted once at birth and no longer follow the object. Velocity takes
    // only the rotation, so the object's scale does not change the speed.
    if (simulationSpace == ParticleSimulationSpace::World) {
        p.position = transform().TransformPoint(p.position);
        p.velocity = transform().rotation() * p.velocity;
    }
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float seconds) {
    // Written as a negated test so that NaN is refused along with zero and negative times.
    if (!(seconds > 0) || !std::isfinite(seconds))
        return;

    // Particles age and move first, so that new ones start this frame with age 0.
    Vec3 gravity(0, -kGravity * gravityModifier, 0);
    // Local velocities are in the object's axes, so world-down gravity is turned into those axes
    // to keep pulling down when the object is rotated.
    if (simulationSpace == ParticleSimulationSpace::Local)
        gravity = glm::inverse(transform().rotation()) * gravity;
    for (Particle& p : particles_) {
        p.age += seconds;
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!playing_)
        return;
    float emitting = seconds;
    if (delayLeft_ > 0) {
        delayLeft_ -= seconds;
        if (delayLeft_ > 0)
            return;
        // The part of the frame left after the delay ran out: 0.25 s of delay in a 0.75 s frame
        // leaves 0.5 s of emission.
        emitting = -delayLeft_;
        delayLeft_ = 0;
    }
    const float cycle = duration > 0 ? duration : 0;
    if (!looping) {
        emitting = std::min(emitting, std::max(0.0f, cycle - time_));
        time_ = std::min(cycle, time_ + seconds);
    } else {
        // Carries the overshoot into the next cycle: 4.5 + 1 with a cycle of 5 gives 0.5. A zero
        // cycle is kept away from fmod, which would return NaN.
        time_ = cycle > 0 ? std::fmod(time_ + emitting, cycle) : 0;
    }
    if (emissionEnabled_ && rateOverTime_ > 0 && emitting > 0) {
        // Fractions of a particle carry over: at 10 a second, a 0.25 s frame owes 2.5, emits 2 and
        // keeps 0.5, so the next such frame emits 3.
        emitDebt_ += static_cast<double>(rateOverTime_) * emitting;
        // A hair of slack so that, say, 10 a second over ten frames of 0.1 s gives 10.
        const double whole = std::floor(emitDebt_ + 1e-6);
        // The slack can round up past the debt, hence the floor at 0. Births that the caps refuse
        // are subtracted too, so they are dropped rather than made up later.
        emitDebt_ = std::max(0.0, emitDebt_ - whole);
        Emit(static_cast<int>(std::min<double>(whole, kLargestBurst)));
    }
    // A one-shot system counts as playing until its last particle has gone, not just until its
    // duration ends.
    if (!looping && time_ >= cycle && particles_.empty())
        playing_ = false;
}

void ParticleSystem::AppendDrawItems(const DrawContext& context, std::vector<DrawItem>& out) const {
    if (particles_.empty())
        return;
    const bool local = simulationSpace == ParticleSimulationSpace::Local;
    const Mat4 toWorld = transform().localToWorld();
    BillboardBuilder squares(context.cameraRotation);
    for (const Particle& p : particles_) {
        // Centres are put into world space here, which is why the item's own matrix is the
        // identity.
        const Vec3 centre = local ? Vec3(toWorld * Vec4(p.position, 1)) : p.position;
        squares.AddSquare(centre, p.size, p.color);  // born with the start colour
    }
    DrawItem& item = out.emplace_back();
    item.mesh = std::make_shared<const Mesh>(squares.Take());
    MaterialPtr material;
    if (Engine* engine = Engine::TryCurrent(); engine && !materialName.empty())
        material = engine->Service<MaterialLibrary>().Find(materialName);
    if (material) {
        item.material.baseTexture = material->mainTexture
                                        ? material->mainTexture
                                        : context.LoadTexture(material->mainTexturePath.path);
        item.material.baseColor = material->color;
    }
    item.material.lit = false;
    item.material.alpha = SurfaceAlpha::Blend;
    // Blended squares leave the depth buffer alone, so that one does not cut out others drawn
    // later behind it.
    item.material.depthWrite = false;
    item.material.doubleSided = true;
    item.transient = true;
    item.localToWorld = Mat4(1.0f);
}

}  // namespace engine

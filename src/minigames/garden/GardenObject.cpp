/*
 * Runs a garden object through timed states: delay, fade in, stay, fade out, destruction. Step
 * counts the timer down and sets the opacity, and Advance enters the next state once the timer has
 * run out, loading its duration. A pile leaves this sequence as soon as it is shown. The particles
 * have a timer of their own, independent of the state.
 */
#include "minigames/garden/GardenObject.h"

#include <algorithm>

#include "minigames/MinigameSupport.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"

namespace game {

namespace {
float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}
}  // namespace

void GardenObject::Start() {
    state = -1;
    // The negative counter lets Advance pass at once, into state 0 with the delay loaded.
    counter = -1;
    Advance();
    ShowRenderer(false);
    particleCounter = particleTime;
}

void GardenObject::ShowRenderer(bool show) {
    if (engine::SceneObject* child = relevantChild.get())
        for (engine::Renderer* renderer : child->GetComponentsInChildren<engine::Renderer>(true))
            renderer->SetEnabled(show);
}

void GardenObject::SetOpacity(float opacity) {
    if (engine::SceneObject* child = relevantChild.get())
        for (engine::Renderer* renderer : child->GetComponentsInChildren<engine::Renderer>(true)) {
            engine::Color c = renderer->color();
            c.a = opacity;
            renderer->SetColor(c);
        }
}

void GardenObject::Update() {
    Step(engine::Engine::Current().time().deltaTime());
}

void GardenObject::Step(float deltaTime) {
    counter -= deltaTime;
    particleCounter -= deltaTime;
    // From then on emission is switched off at every step; a particle time of 0 ends it at the
    // first one.
    if (particleCounter <= 0)
        if (engine::ParticleSystem* system = minigame_support::ParticlesOf(particles.get()))
            system->SetEmissionEnabled(false);
    if (state == 1) {
        // With a fade of 2 seconds and 0.5 left, the opacity is 0.75. The clamp catches a counter
        // that has dropped below zero, and a zero time shows the object at once.
        const float opacity = timeFadeIn > 0 ? Clamp01(1 - counter / timeFadeIn) : 1;
        SetOpacity(opacity);
        if (type == Type::dig)
            if (engine::SceneObject* child = relevantChild.get()) {
                engine::Vec3 scale = child->transform().localScale();
                // A hole also grows in height along with its opacity, ending at a y scale of 1.
                scale.y = opacity;
                child->transform().SetLocalScale(scale);
            }
    } else if (state == 3) {
        SetOpacity(timeFadeOut > 0 ? Clamp01(counter / timeFadeOut) : 0);
    }
    // State 4 and kStaying are left out, so Destroy is requested once and a pile stays put.
    if (state >= 0 && state <= 3)
        Advance();
}

void GardenObject::Advance() {
    if (counter > 0 || state > 4)
        return;
    // One state per call: even a zero duration takes a step of its own.
    ++state;
    switch (state) {
        case 0:
            counter = delay;
            break;
        case 1:
            counter = timeFadeIn;
            ShowRenderer(true);
            if (type == Type::shit) {
                SetOpacity(1);
                // The pile skips the fade, and this value lies outside the range Step advances.
                state = kStaying;
            }
            break;
        case 2:
            counter = timeStay;
            break;
        case 3:
            counter = timeFadeOut;
            break;
        case 4:
            world().Destroy(object());
            break;
        default:
            break;
    }
}

}  // namespace game

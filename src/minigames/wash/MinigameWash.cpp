/*
 * Washes the dog in three steps, each done by dragging an item over the screen: shower, sponge,
 * towel. OnItemDrag starts the step that fits the present state, and Update feeds finger drags to
 * OnDrag and then runs Step, which adds up the time. Complete moves the state on from dirty to wet
 * to scrub and back to dirty; letting go of the item early ends the step without progress. Shampoo
 * is the exception: it works when dropped on the dog, between wetting and scrubbing.
 */
#include "minigames/wash/MinigameWash.h"

#include <algorithm>

#include "camera/CameraControl.h"
#include "dog/Dog.h"
#include "gui/GuiScaling.h"
#include "items/ItemData.h"
#include "items/Items.h"
#include "minigames/InventoryPanel.h"
#include "minigames/MinigameHost.h"
#include "minigames/MinigameSupport.h"
#include "minigames/stroke/StrokeBar.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Trace.h"
#include "platform/World.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/ParticleSystem.h"

namespace game {

using namespace minigame_support;

void MinigameWash::Awake() {
    Init();
}

void MinigameWash::Start() {
    if (StrokeBar* bar = StrokeBar::instance())
        bar->Show(false);
    InventoryPanel::Current().Show(true);
}

// Looked up through the handle on each call, so an effect that is already gone gives null.
engine::ParticleSystem* MinigameWash::actParticleSystem() const {
    return ParticlesOf(actParticleInstance_.get());
}

void MinigameWash::DestroyEffect() {
    if (engine::SceneObject* effect = actParticleInstance_.get())
        world().Destroy(*effect);
    actParticleInstance_.reset();
}

void MinigameWash::Celebrate() {
    // The hearts rise from the puppy's head with their own upward turn, wherever the bath put
    // the puppy: from its feet they would climb through its body, hidden.
    engine::SceneObject* hearts = CreateNamedEffect("particle_hearts");
    const Dog* dog = TheDog();
    if (!hearts || !dog)
        return;
    // A dog without a head bone gets the hearts at its own position.
    const engine::SceneObject* head = dog->GetBone(DogBone::head);
    hearts->transform().SetPosition(head ? head->transform().position()
                                         : dog->transform().position());
}

// The answer to an item that does not fit: a bark and the wrong-item sound.
void MinigameWash::Refuse() {
    if (Dog* dog = TheDog())
        dog->PlayAnimation("bark", false);
    PlayOnce(GetComponent<engine::AudioSource>(), wrongItemSound);
}

void MinigameWash::OnItemDrag(const InteractionItem& _item) {
    const ItemWash* wash = _item.As<ItemWash>();
    // Shampoo is handled in OnItemDrop, so dragging it neither starts a step nor counts as wrong.
    if (!wash || wash->type == WashItemType::shampoo)
        return;
    // The last step's effect was only switched off, not destroyed, so that its particles could
    // fade; it goes now.
    DestroyEffect();
    StrokeMode mode = StrokeMode::none;
    const engine::TemplateRef* effect = nullptr;
    const std::string* animation = nullptr;
    // Each state accepts exactly one item. If none of the three cases fits, effect stays null and
    // the item is refused.
    if (state == WashState::dirty && wash->type == WashItemType::shower) {
        mode = StrokeMode::wet;
        maxWashDuration = wetDuration;
        effect = &wetParticleTemplate;
        animation = &wetAnimation;
    } else if (state == WashState::wet && wash->type == WashItemType::sponge) {
        mode = StrokeMode::scrub;
        maxWashDuration = scrubDuration;
        // A shampoo with its own effect replaces the normal scrubbing effect.
        effect = usedShampoo && !usedShampoo->particleTemplate.empty()
                     ? &usedShampoo->particleTemplate
                     : &scrubParticleTemplate;
        animation = &scrubAnimation;
    } else if (state == WashState::scrub && wash->type == WashItemType::towel) {
        mode = StrokeMode::dry;
        maxWashDuration = dryDuration;
        effect = &dryParticleTemplate;
        animation = &dryAnimation;
    }
    if (!effect) {
        Refuse();
        return;
    }
    if (StrokeBar* bar = StrokeBar::instance())
        bar->Show(true, mode);
    InventoryPanel::Current().Show(false);
    washActive = true;
    finger_.Reset();
    // The step's effect is made at the puppy and turned with it; the template's emitter sits
    // on a child, which keeps its own height and aim (the shower above, pointing down).
    const Dog* dog = TheDog();
    // Without a dog the effect is made at the minigame's own object.
    const engine::Transform& at = dog ? dog->transform() : transform();
    if (engine::SceneObject* made = CreateEffect(*effect, at.position(), at.rotation()))
        actParticleInstance_ = made->handle();
    if (Dog* dog = TheDog())
        dog->PlayAnimation(*animation, true);

    if (!wash->sound.empty())
        PlayLooped(GetComponent<engine::AudioSource>(), wash->sound);
    if (StrokeBar* bar = StrokeBar::instance())
        bar->SetProgress(0);
    // The time starts at zero for each drag, so an interrupted step has to be done again from the
    // beginning.
    washDuration = 0;
    if (engine::ParticleSystem* particles = actParticleSystem()) {
        particles->object().SetActive(true);
        particles->SetEmissionEnabled(true);
        particles->Play();
        // OnDrag measures from this position, so its offsets do not add up.
        actParticleStartPos = particles->transform().localPosition();
    }
}

void MinigameWash::OnDrag(const engine::DragGesture& drag) {
    if (!washActive || drag.phase != engine::GesturePhase::Updated)
        return;
    if (engine::ParticleSystem* particles = actParticleSystem()) {
        const float width = std::max(1.0f, GuiScaling::windowWidth());
        // The finger shifts the emitter by -0.5 to 0.5 units across the screen: at x = 750 of 1000
        // pixels by 0.25.
        particles->transform().SetLocalPosition(
            {actParticleStartPos.x + (drag.position.x / width - 0.5f), actParticleStartPos.y,
             actParticleStartPos.z});
        const Dog* dog = TheDog();
        // Particles come out only while the finger is over the dog.
        particles->SetEmissionEnabled(dog && dog->IsUnderFinger(drag.position));
    }
    // Step adds time only in frames that set this flag, then clears it.
    fingerMoved = true;
}

// Shared by finished and interrupted steps. It leaves state alone, so after an interruption the
// same item is accepted again.
void MinigameWash::EndStep() {
    washActive = false;
    if (engine::AudioSource* audio = GetComponent<engine::AudioSource>())
        audio->Stop();
    if (StrokeBar* bar = StrokeBar::instance())
        bar->Show(false);
    InventoryPanel::Current().Show(true);
    // Only the emission stops; particles already in the air live out their time.
    if (engine::ParticleSystem* particles = actParticleSystem())
        particles->SetEmissionEnabled(false);
}

void MinigameWash::Complete(WashState next, const ItemWash& item) {
    ++numActions;
    // The new state decides which item OnItemDrag accepts next.
    state = next;
    MinigameHost::Current().AddXP(item.xpBonus, MinigameHost::XPType::clean);
    EndStep();
    if (Dog* dog = TheDog())
        dog->PlayAnimation("idle", true);
    Celebrate();
}

void MinigameWash::Update() {
    // The drags come before Step so that a movement counts in the same frame.
    for (const engine::DragGesture& drag : finger_.Step(engine::Engine::Current().input()))
        OnDrag(drag);
    Step(engine::Engine::Current().time().deltaTime());
}

void MinigameWash::Step(float deltaTime) {
    const InteractionItem* dragged = InventoryPanel::Current().GetDragItem();
    // No dragged item means that the player let go. Returning here also guarantees that dragged is
    // not null below.
    if (washActive && !dragged) {
        EndStep();
        if (Dog* dog = TheDog())
            dog->PlayAnimation("idle", false);
        return;
    }
    if (washActive && fingerMoved) {
        // Holding still adds nothing: a step of 2 seconds needs 2 seconds' worth of frames with
        // movement, 120 of them at 60 per second.
        washDuration += deltaTime;
        fingerMoved = false;
        if (const ItemWash* item = dragged->As<ItemWash>()) {
            // The item's type needs no second look, because OnItemDrag started the step only for
            // the item that fits the state. The else branches keep it to one step per frame.
            if (state == WashState::dirty && washDuration >= wetDuration) {
                Complete(WashState::wet, *item);
            } else if (state == WashState::wet && washDuration >= scrubDuration) {
                Complete(WashState::scrub, *item);
            } else if (state == WashState::scrub && washDuration >= dryDuration) {
                // The wash is over, so the next round may take a shampoo again.
                usedShampoo = nullptr;
                Complete(WashState::dirty, *item);
            }
        }
    }
    // Complete has cleared washActive if the step just ended, so the bar is not touched then. A
    // duration of 0 shows as full instead of dividing by zero.
    if (washActive)
        if (StrokeBar* bar = StrokeBar::instance())
            bar->SetProgress(maxWashDuration > 0 ? std::min(1.0f, washDuration / maxWashDuration)
                                                 : 1.0f);
}

void MinigameWash::OnItemDrop(const InteractionItem& _item, engine::Vec2 _position) {
    const Dog* dog = TheDog();
    if (!dog || !dog->IsUnderFinger(_position))
        return;
    const ItemWash* wash = _item.As<ItemWash>();
    // One shampoo per wash, and only once the dog is wet.
    if (wash && wash->type == WashItemType::shampoo && state == WashState::wet && !usedShampoo) {
        usedShampoo = wash;
        PlayOnce(GetComponent<engine::AudioSource>(), wash->sound);
        ++numActions;
        MinigameHost::Current().AddXP(wash->xpBonus, MinigameHost::XPType::undef);
        if (Items* items = Items::instance())
            items->UseInventoryItem(*wash);
        // Comes after the item is used, so the panel is rebuilt from the changed inventory.
        InventoryPanel::Current().Reload(defaultItemTab);
        Celebrate();
        return;
    }
    // Shower, sponge and towel do their work while dragged, so dropping them on the dog is no
    // mistake. Other items, and shampoo at the wrong time or a second one, are refused.
    if (!wash || wash->type == WashItemType::shampoo)
        Refuse();
}

bool MinigameWash::StandardButtonsVisible() {
    const MinigameHost& host = MinigameHost::Current();
    const Dog* dog = TheDog();
    // The buttons wait for the camera to arrive and stay away while the dog is busy or the map or
    // help is open.
    return dog && CameraControl::IsTargetReached() && !host.IsMapVisible() &&
           !host.IsHelpVisible() && dog->GetState() != DogState::busy;
}

bool MinigameWash::IsInIdleState() {
    return InventoryPanel::Current().IsAtPosition() && CameraControl::IsTargetReached();
}

void MinigameWash::DeInit() {
    world().Destroy(object());
}

void MinigameWash::OnDestroy() {
    // The bar is not part of this object and may be gone already; if it is there, a step cut short
    // must not leave it on screen.
    if (StrokeBar* bar = StrokeBar::instance())
        bar->Show(false);
    DestroyEffect();
    // Reports the visit once, on leaving. Reading the XP also resets it, so the next visit counts
    // from zero.
    engine::Trace::Event(
        "visit", {{"minigame", "MinigameWash"},
                  {"actions", static_cast<std::int64_t>(numActions)},
                  {"xp", static_cast<std::int64_t>(MinigameHost::Current().GetAndResetTrackXP())}});
}

}  // namespace game

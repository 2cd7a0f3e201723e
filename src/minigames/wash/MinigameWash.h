#pragma once

#include <string>

#include "minigames/FingerTracker.h"
#include "minigames/IMinigame.h"
#include "minigames/wash/WashState.h"
#include "platform/Handle.h"

namespace engine {
class ParticleSystem;
}

namespace game {

struct ItemWash;

// The bathroom: the puppy is washed in three steps, each done by holding a wash item from the
// inventory panel and moving the finger: the shower wets it, the sponge scrubs it (shampoo may
// be dropped on it first), the towel dries it. The stroke bar shows a step's progress; each
// completed step grants clean XP.
class MinigameWash : public IMinigame {
    ENGINE_COMPONENT(MinigameWash)
  public:
    engine::TemplateRef wetParticleTemplate;
    engine::TemplateRef scrubParticleTemplate;
    engine::TemplateRef dryParticleTemplate;
    float wetDuration = 2;
    float scrubDuration = 2;
    float dryDuration = 2;
    std::string wetAnimation;
    std::string scrubAnimation;
    std::string dryAnimation;

    template <class V>
    void Fields(V& v) {
        IMinigame::Fields(v);
        v("wetParticleTemplate", wetParticleTemplate);
        v("scrubParticleTemplate", scrubParticleTemplate);
        v("dryParticleTemplate", dryParticleTemplate);
        v("wetDuration", wetDuration);
        v("scrubDuration", scrubDuration);
        v("dryDuration", dryDuration);
        v("wetAnimation", wetAnimation);
        v("scrubAnimation", scrubAnimation);
        v("dryAnimation", dryAnimation);
    }

    engine::Vec3 actParticleStartPos{0, 0, 0};
    bool fingerMoved = false;
    bool washActive = false;
    float washDuration = 0;
    float maxWashDuration = 0;
    // The shampoo applied in this cycle; points into the catalogue, which lives for the run.
    const ItemWash* usedShampoo = nullptr;
    WashState state = WashState::dirty;

    engine::ParticleSystem* actParticleSystem() const;
    // The finger holding the item: moved (over the dog or not).
    void OnDrag(const engine::DragGesture& drag);
    // One frame of washing, `deltaTime` seconds long.
    void Step(float deltaTime);

    void DeInit() override;
    void OnItemDrag(const InteractionItem& _item) override;
    void OnItemDrop(const InteractionItem& _item, engine::Vec2 _position) override;
    void OnItemCancel(const InteractionItem&) override {}
    void OnIdleAnimation() override {}
    void OnActionComplete() override {}
    bool StandardButtonsVisible() override;
    void OnEscape() override {}
    bool IsInIdleState() override;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Refuse();
    // Hearts for a finished step or an applied shampoo.
    void Celebrate();
    void DestroyEffect();
    void EndStep();
    void Complete(WashState next, const ItemWash& item);

    FingerTracker finger_;
    engine::Handle<engine::SceneObject> actParticleInstance_;
};

}  // namespace game

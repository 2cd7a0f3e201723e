#pragma once

#include <string>
#include <vector>

#include "gui/FocusReceiver.h"
#include "minigames/FingerTracker.h"
#include "minigames/IMinigame.h"
#include "minigames/stroke/StrokeStage.h"
#include "platform/Handle.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// Stroking the puppy: moving a finger over it fills the stroke bar; passing the end of the
// first two stages raises the dog's reaction, moves the camera and grants love XP, and the full
// bar grants the third stage's XP and leads back to the care room.
class MinigameStroke : public IMinigame, public FocusReceiver {
    ENGINE_COMPONENT(MinigameStroke)
  public:
    std::string cameraPosition2;  // empty: no camera move
    std::string cameraPosition3;
    engine::TemplateRef strokeParticleTemplate;
    std::vector<StrokeStage> strokeStages;  // at least three
    float noStrokeDelay = 1;
    float noStrokeFactor = 1;
    float timeToRestroke = 0.5f;

    template <class V>
    void Fields(V& v) {
        IMinigame::Fields(v);
        v("cameraPosition2", cameraPosition2);
        v("cameraPosition3", cameraPosition3);
        v("strokeParticleTemplate", strokeParticleTemplate);
        v("strokeStages", strokeStages);
        v("noStrokeDelay", noStrokeDelay);
        v("noStrokeFactor", noStrokeFactor);
        v("timeToRestroke", timeToRestroke);
    }

    engine::Vec3 strokeStartPos{0, 0, 0};
    bool fingerMoved = false;
    bool strokeActive = false;
    bool wantsToLeave = false;
    float strokeDuration = 0;
    float noStrokeDuration = 0;
    int strokeStage = -1;
    float maxStrokeDuration = 0;
    int stageMax = 0;
    float restrokeCounter = 0;

    void OnGetFocus() override;
    // The finger's drag: started, moved (over the dog or not), lifted.
    void OnDrag(const engine::DragGesture& drag);
    // Ends the current stroke.
    void Stop();
    // One frame of the stroking, `deltaTime` seconds long.
    void Step(float deltaTime);
    engine::ParticleSystem* strokeParticleSystem() const;

    void DeInit() override;
    void OnItemDrag(const InteractionItem&) override {}
    void OnItemDrop(const InteractionItem&, engine::Vec2) override {}
    void OnItemCancel(const InteractionItem&) override {}
    void OnIdleAnimation() override {}
    void OnActionComplete() override {}
    bool StandardButtonsVisible() override;
    void OnEscape() override {}
    bool IsInIdleState() override { return false; }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnGui() override;
    void OnDestroy() override;

  private:
    void PlayStage(int stage);
    // Reaching `stage` (1 or 2) for the first time this visit: the camera moves to `camera`,
    // and the previous stage's XP is granted.
    void FirstReach(int stage, const std::string& camera);
    float StageDuration(int stage) const;

    FingerTracker finger_;
    bool leaveRequested_ = false;
    engine::Handle<engine::SceneObject> strokeParticleInstance_;
};

}  // namespace game

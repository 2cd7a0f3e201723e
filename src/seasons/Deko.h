#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Reflection.h"

namespace engine {
class AudioSource;
}

namespace game {

// A seasonal decoration placed in a room, hidden until the player collects it; the object's name
// is the decoration's id.
class Deko : public engine::Component {
    ENGINE_COMPONENT(Deko)
  public:
    std::vector<engine::ObjectRef> childrenVisible;
    std::vector<engine::ObjectRef> onShowEffectPositions;  // none: the effect at the decoration
    engine::TemplateRef onShowEffect;
    engine::AssetPath onShowSound;

    template <class V>
    void Fields(V& v) {
        v("childrenVisible", childrenVisible);
        v("onShowEffectPositions", onShowEffectPositions);
        v("onShowEffect", onShowEffect);
        v("onShowSound", onShowSound);
    }

    // Appears with its effects and sound.
    void OnCollected(engine::AudioSource* audio);
    void SetVisible(bool visible);
    bool visible() const { return visible_; }

  protected:
    void Start() override;

  private:
    bool visible_ = false;
    bool shownOnce_ = false;
};

}  // namespace game

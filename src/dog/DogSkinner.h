#pragma once

#include <string>
#include <vector>

#include "dog/DogSkin.h"
#include "platform/Component.h"
#include "platform/Reflection.h"

namespace game {

// A material prepared for one breed: the main texture names it.
struct DogMaterial {
    std::string name;
    engine::AssetPath mainTexture;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("mainTexture", mainTexture);
    }
};

// Dresses the dog model in a breed: picks the prepared material whose texture matches the
// breed's texture and remembers the choice.
class DogSkinner : public engine::Component {
    ENGINE_COMPONENT(DogSkinner)
  public:
    std::vector<DogMaterial> materials;
    engine::ObjectRef renderer;  // the model part that carries the dog's material

    template <class V>
    void Fields(V& v) {
        v("materials", materials);
        v("renderer", renderer);
    }

    void SetSkin(const DogSkin& skin);
    // The material on the model now; null before the first breed was applied.
    const DogMaterial* appliedMaterial() const;

  protected:
    void Start() override;

  private:
    int applied_ = -1;
};

}  // namespace game

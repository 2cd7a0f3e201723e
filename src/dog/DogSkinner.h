#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dog/DogSkin.h"
#include "platform/Component.h"
#include "platform/render/Material.h"

namespace game {

// Dresses the dog model in a breed: the prepared material whose main texture has the breed
// texture's name goes onto every part of the model drawn with the skin material, and of the
// model's ear meshes only the breed's own stays drawn.
class DogSkinner : public engine::Component {
    ENGINE_COMPONENT(DogSkinner)
  public:
    std::vector<engine::Material> materials;  // one per breed texture
    std::string skinMaterial = "dog_skin";    // the material name of the parts that take a skin
    std::vector<std::string> earMeshes;       // node names of all the model's ear shapes

    template <class V>
    void Fields(V& v) {
        v("materials", materials);
        v("skinMaterial", skinMaterial);
        v("earMeshes", earMeshes);
    }

    // Applies the breed (the look stays when no material matches) and stores the choice.
    void SetSkin(const DogSkin& skin);
    // The material applied last; null before the first breed was applied.
    const engine::Material* appliedMaterial() const { return applied_.get(); }

  protected:
    void Start() override;

  private:
    void ShowOwnEars(const DogSkin& skin);

    std::shared_ptr<engine::Material> applied_;
};

}  // namespace game

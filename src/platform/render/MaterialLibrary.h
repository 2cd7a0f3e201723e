#pragma once

#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/EngineService.h"
#include "platform/render/Material.h"

namespace engine {

// The engine's materials by name, shared by every renderer that names them.
class MaterialLibrary final : public EngineService {
  public:
    MaterialLibrary();

    // Adds or replaces the material of that name; a material without a name is refused with a
    // log line.
    bool Add(MaterialPtr material);
    // Null when there is none of that name.
    MaterialPtr Find(std::string_view name) const;
    // Plain white, for renderers whose material cannot be found.
    const MaterialPtr& fallback() const { return fallback_; }
    std::size_t size() const { return materials_.size(); }

  private:
    std::vector<MaterialPtr> materials_;
    MaterialPtr fallback_;
};

// Materials authored with a scene or template; they join the library when the object wakes.
class MaterialList final : public Component {
    ENGINE_COMPONENT(MaterialList)
  public:
    std::vector<Material> materials;

    template <class V>
    void Fields(V& v) {
        v("materials", materials);
    }

  protected:
    void Awake() override;
};

}  // namespace engine

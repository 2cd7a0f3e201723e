#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"

namespace engine {

// Maps the type names used in scene and template files to factories.
class ComponentRegistry {
  public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    template <class T>
    void Register() {
        Register(T::kTypeName, [] { return std::make_unique<T>(); });
    }
    void Register(std::string_view typeName, Factory factory);
    bool Has(std::string_view typeName) const;
    // Null for an unknown type.
    std::unique_ptr<Component> Create(std::string_view typeName) const;
    std::vector<std::string> TypeNames() const;

  private:
    std::map<std::string, Factory, std::less<>> factories_;
};

// The engine's own components (gesture recognizers and the like).
void RegisterPlatformComponents(ComponentRegistry& registry);

}  // namespace engine

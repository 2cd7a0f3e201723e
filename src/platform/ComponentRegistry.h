#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/ComponentMethods.h"

namespace engine {

// Maps the type names used in scene and template files to factories, and keeps the methods
// those files may call (see ComponentMethods).
class ComponentRegistry {
  public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    template <class T>
    void Register() {
        Register(T::kTypeName, [] { return std::make_unique<T>(); });
        if constexpr (ComponentMethods::kListsMethods<T>)
            methods_.Register<T>();
    }
    void Register(std::string_view typeName, Factory factory);
    bool Has(std::string_view typeName) const;
    // Null for an unknown type.
    std::unique_ptr<Component> Create(std::string_view typeName) const;
    std::vector<std::string> TypeNames() const;
    const ComponentMethods& methods() const { return methods_; }

  private:
    std::map<std::string, Factory, std::less<>> factories_;
    ComponentMethods methods_;
};

// The engine's own components (gesture recognizers and the like).
void RegisterPlatformComponents(ComponentRegistry& registry);

}  // namespace engine

/*
 * Holds one factory per type name and runs it on each Create, handing the resulting component to
 * the caller.
 */
#include "platform/ComponentRegistry.h"

namespace engine {

void ComponentRegistry::Register(std::string_view typeName, Factory factory) {
    // Registering a name again replaces its earlier factory.
    factories_.insert_or_assign(std::string(typeName), std::move(factory));
}

bool ComponentRegistry::Has(std::string_view typeName) const {
    return factories_.find(typeName) != factories_.end();
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName) const {
    auto it = factories_.find(typeName);
    return it == factories_.end() ? nullptr : it->second();
}

std::vector<std::string> ComponentRegistry::TypeNames() const {
    std::vector<std::string> out;
    // The map is ordered, so the names come out sorted.
    for (const auto& [name, _] : factories_)
        out.push_back(name);
    return out;
}

}  // namespace engine

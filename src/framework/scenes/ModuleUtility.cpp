/*
 * Keeps two separate things: the module objects a config holds, in the order added, and a
 * per-engine table of module types keyed by config type. Registering a type creates no module and
 * leaves the configs' own lists as they are. The table lives in an engine service, so its lookups
 * need a running engine, while a config's own list works without one.
 */
#include "framework/scenes/ModuleUtility.h"

#include <algorithm>

#include "framework/EngineState.h"

namespace framework {

void AbstractModuleConfig::AddModule(std::shared_ptr<AbstractModule> module) {
    if (module) {
        module->SetConfig(this);
    }
    // A null module is stored too and keeps its place in the order; GetModule skips it.
    m_Modules.push_back(std::move(module));
}

AbstractModule* AbstractModuleConfig::GetModule(const std::type_info& type) const {
    for (const auto& module : m_Modules) {
        if (AbstractModule* m = module.get(); m != nullptr && typeid(*m) == type) {
            return m;
        }
    }
    return nullptr;
}

std::vector<std::type_index> AbstractModuleConfig::GetRegisteredTypes() const {
    // AbstractModuleConfig is polymorphic, so typeid(*this) names the derived config, which is the
    // key its modules were registered under.
    return ModuleUtility::GetModulesForConfig(std::type_index(typeid(*this)));
}

namespace {

// The running engine's module types per config type (`s_RegisteredModules`).
struct ModuleRegistry final : engine::EngineService {
    std::map<std::type_index, std::vector<std::type_index>> modules;
};

}  // namespace

void ModuleUtility::RegisterModule(std::type_index config, std::type_index module) {
    ModuleRegistry* registry = CurrentState<ModuleRegistry>();
    if (!registry) {
        return;
    }
    auto& list = registry->modules[config];
    if (std::find(list.begin(), list.end(), module) == list.end()) {
        list.push_back(module);
    }
}

std::vector<std::type_index> ModuleUtility::GetModulesForConfig(std::type_index config) {
    const ModuleRegistry* registry = FindCurrentState<ModuleRegistry>();
    if (!registry) {
        return {};
    }
    const auto it = registry->modules.find(config);
    return it == registry->modules.end() ? std::vector<std::type_index>{} : it->second;
}

}  // namespace framework

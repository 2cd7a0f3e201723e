/*
 * Links module types to config types in a shared registry and manages the module list inside each
 * config. Both sides use run-time type identity, so a config finds registrations made for its own
 * concrete class, not for a base class.
 */
#include "framework/scenes/ModuleUtility.h"

#include <algorithm>

namespace framework {

void AbstractModuleConfig::AddModule(std::shared_ptr<AbstractModule> module) {
    if (module) {
        // The module gets a plain back pointer, so it must not use config() after this config is
        // gone. Null modules are still stored, and GetModule skips them.
        module->SetConfig(this);
    }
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
    return ModuleUtility::GetModulesForConfig(std::type_index(typeid(*this)));
}

std::map<std::type_index, std::vector<std::type_index>>& ModuleUtility::s_RegisteredModules() {
    static std::map<std::type_index, std::vector<std::type_index>> modules;
    return modules;
}

void ModuleUtility::RegisterModule(std::type_index config, std::type_index module) {
    auto& list = s_RegisteredModules()[config];
    if (std::find(list.begin(), list.end(), module) == list.end()) {
        list.push_back(module);
    }
}

std::vector<std::type_index> ModuleUtility::GetModulesForConfig(std::type_index config) {
    const auto& modules = s_RegisteredModules();
    // Uses find so that asking about an unknown config adds no entry.
    const auto it = modules.find(config);
    return it == modules.end() ? std::vector<std::type_index>{} : it->second;
}

}  // namespace framework

#pragma once

// A registry of module types per config type, and the module data assets.
//
//   ModuleUtility::RegisterModule<EffectConfig, FadeModule>();
//   ModuleUtility::GetModulesForConfig(typeid(EffectConfig));   // [FadeModule]

#include <map>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace framework {

class AbstractModuleConfig;

// A module data asset.
class AbstractModule {
  public:
    virtual ~AbstractModule() = default;

    bool isEnabled() const { return m_IsEnabled; }
    void SetEnabled(bool enabled) { m_IsEnabled = enabled; }
    AbstractModuleConfig* config() const { return m_Config; }
    void SetConfig(AbstractModuleConfig* config) { m_Config = config; }

    template <class V>
    void Fields(V& v) {
        v("m_IsEnabled", m_IsEnabled);
    }

  protected:
    bool m_IsEnabled = true;
    AbstractModuleConfig* m_Config = nullptr;  // not owned
};

// A data asset that holds an ordered list of modules.
class AbstractModuleConfig {
  public:
    virtual ~AbstractModuleConfig() = default;

    const std::vector<std::shared_ptr<AbstractModule>>& modules() const { return m_Modules; }
    void AddModule(std::shared_ptr<AbstractModule> module);

    // The first module whose dynamic type is exactly `type`, or null.
    AbstractModule* GetModule(const std::type_info& type) const;
    template <class T>
    T* GetModule() const {
        return static_cast<T*>(GetModule(typeid(T)));
    }
    // The module types registered for this config's dynamic type.
    std::vector<std::type_index> GetRegisteredTypes() const;

  protected:
    std::vector<std::shared_ptr<AbstractModule>> m_Modules;
};

class ModuleUtility {
  public:
    // Adds `module` to the list of `config` (created when missing); no duplicates.
    static void RegisterModule(std::type_index config, std::type_index module);
    template <class Config, class Module>
    static void RegisterModule() {
        RegisterModule(std::type_index(typeid(Config)), std::type_index(typeid(Module)));
    }
    // The registered list, or a new empty one. Registrations belong to the running engine
    // (without one nothing is registered).
    static std::vector<std::type_index> GetModulesForConfig(std::type_index config);
};

}  // namespace framework

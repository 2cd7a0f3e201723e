#include "framework/ui/TransitionEffectManager.h"

#include "framework/EngineAccess.h"
#include "framework/ui/TransitionEffect.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ObjectLoader.h"
#include "platform/SceneObject.h"
#include "platform/World.h"

namespace framework {

TransitionEffectManager* TransitionEffectManager::instance() {
    engine::Engine* e = CurrentEngine();
    if (e == nullptr)
        return nullptr;
    for (TransitionEffectManager* manager : e->world().FindObjectsOfType<TransitionEffectManager>())
        if (!manager->destroyed())
            return manager;
    return nullptr;
}

TransitionEffect* TransitionEffectManager::Create() {
    engine::ObjectLoader* loader = CurrentLoader();
    if (loader == nullptr || m_Template.empty())
        return nullptr;
    engine::SceneObject* overlay = loader->Instantiate(m_Template.path);
    if (overlay == nullptr)
        return nullptr;
    auto* effect = overlay->GetComponent<TransitionEffect>();
    if (effect == nullptr) {
        engine::Log::Error("The transition template " + m_Template.path +
                           " has no TransitionEffect");
        world().Destroy(*overlay);
        return nullptr;
    }
    overlay->SetActive(true);
    return effect;
}

TransitionEffect* TransitionEffectManager::Play(std::function<void()> completedCB) {
    TransitionEffect* effect = Create();
    if (effect != nullptr)
        effect->Play(std::move(completedCB));
    return effect;
}

}  // namespace framework

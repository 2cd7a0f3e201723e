/*
 * Looks breeds up by identifier and keeps the chosen one in the preferences. Only the identifier
 * is stored, so GetLastSavedSkin searches availableSkins again on each call and returns the breed
 * as it is configured now. One manager holds the engine's single instance from Awake until
 * OnDestroy.
 */
#include "dog/DogSkinManager.h"

#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/SingleInstance.h"
#include "platform/World.h"

namespace game {

DogSkinManager* DogSkinManager::instance() {
    return engine::SingleInstance<DogSkinManager>::Find();
}

void DogSkinManager::Awake() {
    if (!engine::SingleInstance<DogSkinManager>::Of(engine::Engine::Current()).Claim(*this))
        world().Destroy(*this);
}

void DogSkinManager::OnDestroy() {
    engine::SingleInstance<DogSkinManager>::Of(engine::Engine::Current()).Release(*this);
}

const DogSkin& DogSkinManager::GetLastSavedSkin() const {
    return GetSkinForID(engine::Engine::Current().preferences().GetString(kPreferenceKey));
}

// The result refers into this component, so copy it if availableSkins may change. With duplicate
// identifiers the first entry wins.
const DogSkin& DogSkinManager::GetSkinForID(std::string_view id) const {
    for (const DogSkin& skin : availableSkins)
        if (skin.identifier == id)
            return skin;
    // Nothing stored is every first run; a stored breed that no longer exists is worth a warning.
    if (id.empty())
        engine::Log::Info("Asked skin ID is not assigned! Returning default skin.");
    else
        engine::Log::Warning("Asked skin ID is not assigned! Returning default skin.");
    return defaultSkin;
}

void DogSkinManager::SaveSkin(const DogSkin& skin) const {
    engine::Engine::Current().preferences().SetString(kPreferenceKey, skin.identifier);
}

}  // namespace game

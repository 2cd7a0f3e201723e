/*
 * Passes the minigames' requests on to whatever owns the matter: an engine service, a component
 * that Game carries, the Map or Help instance, or an object in the scene. Progress, Map and Help
 * are looked up anew on each call instead of being kept, because they may be absent; the call then
 * does nothing or returns false, 0 or an empty Gift. Services are reached by reference through the
 * engine and are not tested for null.
 */
#include "core/ControllerHost.h"

#include "core/Game.h"
#include "core/GameSounds.h"
#include "core/Help.h"
#include "core/MainMenuController.h"
#include "core/Map.h"
#include "core/MinigameSwitcher.h"
#include "core/PictureFrame.h"
#include "core/Progress.h"
#include "core/XPType.h"
#include "crosspromo/CrossPromo.h"
#include "loca/LocaManager.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/SingleInstance.h"
#include "platform/Trace.h"

namespace game {

// AddXP casts between the two enums by number, so they must agree value for value; renumbering one
// side stops the build here instead of crediting the wrong need. A kind added to both enums needs
// its own line in this check.
static_assert(static_cast<int>(MinigameHost::XPType::love) == static_cast<int>(XPType::love) &&
              static_cast<int>(MinigameHost::XPType::food) == static_cast<int>(XPType::food) &&
              static_cast<int>(MinigameHost::XPType::fun) == static_cast<int>(XPType::fun) &&
              static_cast<int>(MinigameHost::XPType::clean) == static_cast<int>(XPType::clean));

ControllerHost::ControllerHost(engine::Engine& engine) : engine_(engine) {
    engine::SingleInstance<MinigameHost>::Of(engine).Set(*this, life_);
}

void ControllerHost::SetMinigame(Minigames id) {
    engine_.Service<MinigameSwitcher>().SetMinigame(id);
}

Minigames ControllerHost::GetLastMinigame() const {
    return engine_.Service<MinigameSwitcher>().GetLastMinigame();
}

void ControllerHost::AddXP(int xp, XPType type) {
    const auto kind = static_cast<game::XPType>(type);
    Progress* progress = Game::GetProgress();
    // Without a Progress the && stops early and awarded is false, yet the event below is still
    // traced: AddXP(5, XPType::food) then records amount 5, the name for food and awarded false.
    // The name is picked by the enum's number, so kind must be a valid index into names.
    const bool awarded = progress && progress->AddXP(xp, kind).awarded;
    engine::Trace::Event(
        "xp", {{"amount", static_cast<std::int64_t>(xp)},
               {"need", engine::EnumNames<game::XPType>::names[static_cast<std::size_t>(kind)]},
               {"awarded", awarded}});
}

int ControllerHost::GetAndResetTrackXP() {
    Progress* progress = Game::GetProgress();
    return progress ? progress->GetAndResetTrackXP() : 0;
}

void ControllerHost::DrawProgress(bool progress, bool bell) {
    if (Progress* p = Game::GetProgress())
        p->Draw(progress, bell);
}

bool ControllerHost::IsGiftOutstanding() const {
    const Progress* progress = Game::GetProgress();
    return progress && progress->IsGiftOutstanding();
}

Gift ControllerHost::OnGiftCollected() {
    Progress* progress = Game::GetProgress();
    return progress ? progress->OnGiftCollected() : Gift{};
}

bool ControllerHost::IsMapVisible() const {
    const Map* map = Map::instance();
    return map && map->IsVisible();
}

bool ControllerHost::IsHelpVisible() const {
    const Help* help = Help::instance();
    return help && help->IsVisible();
}

void ControllerHost::ShowMap(bool show) {
    if (Map* map = Map::instance())
        map->Show(show);
}

void ControllerHost::PlayButtonSound() {
    engine_.Service<GameSounds>().PlayButtonSound();
}

bool ControllerHost::IsDecoModeActive() const {
    return false;  // until the player's room decoration is in the game
}

std::string ControllerHost::GetText(std::string_view id) const {
    return LocaManager::GetString(id);
}

void ControllerHost::StartCrossPromotion() {
    // On the first visit the module starts with the scene, after the selection; its starter
    // then shows the start button itself.
    if (CrossPromo::CrossPromo::initialized())
        CrossPromo::CrossPromo::SetState(CrossPromo::State::start);
}

engine::Transform* ControllerHost::SelectionContainer(engine::SceneObject& selection) {
    auto* menu = selection.GetComponent<MainMenuController>();
    return menu ? menu->SelectionContainer() : nullptr;
}

void ControllerHost::OnNewPhoto() {
    // The frames hang in the living room and the bedroom; they load the photo there.
    engine_.Service<PictureFrame>().OnNewScreenshot();
}

void ControllerHost::ShowScreenshotCanvas(bool show) {
    const Game* game = Game::instance();
    if (!game || game->screenshotCanvas.empty())
        return;
    // The search has to include inactive objects: once show = false has hidden the canvas it is
    // inactive, and the next call with true must still find it.
    if (engine::SceneObject* canvas = engine_.world().FindIncludingInactive(game->screenshotCanvas))
        canvas->SetActive(show);
}

}  // namespace game

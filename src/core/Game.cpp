#include "core/Game.h"

#include <cmath>
#include <cstdio>

#include "core/GameShared.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace game {

GameShared* TryGameShared() {
    engine::Engine* e = engine::Engine::TryCurrent();
    return e ? &e->Service<GameShared>() : nullptr;
}

Game::Game() = default;
Game::~Game() = default;

Game* Game::instance() {
    GameShared* s = TryGameShared();
    return s ? static_cast<Game*>(s->instance.get()) : nullptr;
}

IMinigame* Game::GetMinigame() {
    GameShared* s = TryGameShared();
    return s && s->activeMinigameComponent ? s->activeMinigame : nullptr;
}

engine::SceneObject* Game::activeMinigameObject() {
    GameShared* s = TryGameShared();
    return s ? s->activeMinigameObject.get() : nullptr;
}

Minigames Game::minigameID() {
    GameShared* s = TryGameShared();
    return s ? s->minigameID : Minigames::MinigameCommingSoon;
}

void Game::SetMinigameID(Minigames id) {
    if (GameShared* s = TryGameShared())
        s->minigameID = id;
}

GameTime Game::actDate() {
    GameShared* s = TryGameShared();
    return s ? s->actDate : GameTime{};
}

void Game::SetActDate(GameTime date) {
    if (GameShared* s = TryGameShared())
        s->actDate = date;
}

float Game::playTime() {
    GameShared* s = TryGameShared();
    return s ? s->playTime : 0.0f;
}

void Game::SetPlayTime(float seconds) {
    if (GameShared* s = TryGameShared())
        s->playTime = seconds;
}

bool Game::loadFinished() {
    GameShared* s = TryGameShared();
    return s && s->loadFinished;
}

bool Game::waitForLoadLevel() {
    GameShared* s = TryGameShared();
    return s && s->waitForLoadLevel;
}

Dog* Game::GetDog() {
    return nullptr;
}
engine::SceneObject* Game::GetDogObject() {
    return nullptr;
}
Progress* Game::GetProgress() {
    return nullptr;
}
Items* Game::GetItems() {
    return nullptr;
}
StrokeBar* Game::GetStrokeBar() {
    return nullptr;
}
ScreenOverlay* Game::GetScreenOverlay() {
    return nullptr;
}
Minigames Game::GetLastMinigame() {
    Game* g = instance();
    return g ? g->lastMinigame : Minigames::MinigameUndef;
}

void Game::SetMinigame(Minigames, MenuState) {}
bool Game::IsMinigameReady(Minigames) {
    return false;
}
void Game::ShowMap(bool) {}
bool Game::Load() {
    return false;
}
void Game::Save() {}
std::filesystem::path Game::GetPath(std::string_view fileName) {
    engine::Engine* e = engine::Engine::TryCurrent();
    return e ? e->device().persistentDataPath() / std::string(fileName)
             : std::filesystem::path(fileName);
}
bool Game::IsSeasonActive(Season) {
    return false;
}
GameTime Game::EasterSunday(int) {
    return {};
}
void Game::UpdateDate() {}
void Game::ResetPlayTime() {
    SetPlayTime(0);
}
std::string Game::GetPlayTimeString() {
    return "0";
}
bool Game::IsOverDog(engine::Vec2) {
    return false;
}
engine::SceneObject* Game::InstantiateParticleEffect(std::string_view) {
    return nullptr;
}
engine::Vec2 Game::WorldToScreenPoint(engine::Vec3) {
    return {};
}
engine::Vec2 Game::WorldToScaledScreenPoint(engine::Vec3) {
    return {};
}
engine::Vec2 Game::WorldToScaledScreenPoint(engine::Vec3, const engine::Texture&) {
    return {};
}
void Game::PlayButtonSound() {}
void Game::PlayMinigameSwitchSound() {}
void Game::PlaySound(const engine::AssetPath&) {}
void Game::OnNewScreenshot() {}
bool Game::ScreenshotLoaded() {
    Game* g = instance();
    return g && !g->screenshotOutdated;
}
void Game::SetPictureframeToScreenshot() {}
void Game::OnNewsSystemRequestFocus() {}
void Game::OnGetFocus() {}
void Game::OnSceneReady(int) {}
void Game::OnApplicationPause(bool) {}
void Game::OnApplicationFocus(bool) {}
void Game::OnApplicationQuit() {}
void Game::OnSceneLoaded(const engine::SceneInfo&, engine::LoadSceneMode) {}
void Game::Awake() {}
void Game::Start() {}
void Game::Update() {}
void Game::OnDestroy() {}
void Game::SwitchMinigame(Minigames, MenuState) {}
void Game::HandleBackKey() {}
void Game::HandleMenuKey() {}
const engine::TemplateRef* Game::TemplateFor(Minigames) const {
    return nullptr;
}
bool Game::isInstance() const {
    return instance() == this;
}

}  // namespace game

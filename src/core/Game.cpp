#include "core/Game.h"

#include <cmath>
#include <cstdio>

#include "camera/CameraControl.h"
#include "camera/ClickRayCast.h"
#include "core/Converter.h"
#include "core/Defines.h"
#include "core/GameShared.h"
#include "core/Help.h"
#include "core/MainMenuController.h"
#include "core/Map.h"
#include "core/Progress.h"
#include "core/SavegameService.h"
#include "core/ScreenOverlay.h"
#include "dog/Dog.h"
#include "dog/GameLinks.h"
#include "gui/FocusManager.h"
#include "gui/GuiScaling.h"
#include "items/Items.h"
#include "minigames/IMinigame.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Trace.h"
#include "platform/audio/AudioClipCache.h"
#include "platform/audio/AudioSource.h"
#include "platform/gui/GuiSystem.h"
#include "platform/image/TextureCache.h"
#include "platform/image/TextureIo.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace game {

using engine::Log;

namespace {

GameShared* Shared() {
    return TryGameShared();
}

template <class T>
T* OnController() {
    Game* g = Game::instance();
    return g ? g->object().GetComponent<T>() : nullptr;
}

}  // namespace

GameShared* TryGameShared() {
    engine::Engine* e = engine::Engine::TryCurrent();
    return e ? &e->Service<GameShared>() : nullptr;
}

Game::Game() = default;
Game::~Game() = default;

// --- shared accessors ----------------------------------------------------------------------

Game* Game::instance() {
    GameShared* s = Shared();
    return s ? static_cast<Game*>(s->instance.get()) : nullptr;
}

IMinigame* Game::GetMinigame() {
    GameShared* s = Shared();
    return s && s->activeMinigameComponent ? s->activeMinigame : nullptr;
}

engine::SceneObject* Game::activeMinigameObject() {
    GameShared* s = Shared();
    return s ? s->activeMinigameObject.get() : nullptr;
}

Minigames Game::minigameID() {
    GameShared* s = Shared();
    return s ? s->minigameID : Minigames::MinigameCommingSoon;
}

void Game::SetMinigameID(Minigames id) {
    if (GameShared* s = Shared())
        s->minigameID = id;
}

GameTime Game::actDate() {
    GameShared* s = Shared();
    return s ? s->actDate : GameTime{};
}

void Game::SetActDate(GameTime date) {
    if (GameShared* s = Shared())
        s->actDate = date;
}

float Game::playTime() {
    GameShared* s = Shared();
    return s ? s->playTime : 0.0f;
}

void Game::SetPlayTime(float seconds) {
    if (GameShared* s = Shared())
        s->playTime = seconds;
}

bool Game::loadFinished() {
    engine::Engine* e = engine::Engine::TryCurrent();
    const SavegameService* savegame = e ? e->FindService<SavegameService>() : nullptr;
    return savegame && savegame->loadFinished();
}

bool Game::waitForLoadLevel() {
    GameShared* s = Shared();
    return s && s->waitForLoadLevel;
}

Dog* Game::GetDog() {
    engine::SceneObject* o = GetDogObject();
    return o ? o->GetComponent<Dog>() : nullptr;
}

engine::SceneObject* Game::GetDogObject() {
    Game* g = instance();
    return g ? g->dogObject_.get() : nullptr;
}

Progress* Game::GetProgress() {
    return OnController<Progress>();
}

Items* Game::GetItems() {
    return OnController<Items>();
}

StrokeBar* Game::GetStrokeBar() {
    return nullptr;  // the stroke bar comes with the stroking scene
}

ScreenOverlay* Game::GetScreenOverlay() {
    return OnController<ScreenOverlay>();
}

Minigames Game::GetLastMinigame() {
    Game* g = instance();
    return g ? g->lastMinigame : Minigames::MinigameUndef;
}

// --- creation and start --------------------------------------------------------------------

void Game::Awake() {
    engine::Engine& e = engine::Engine::Current();
    GameShared& shared = e.Service<GameShared>();
    if (shared.instance && shared.instance.get() != this) {
        world().Destroy(*this);
        return;
    }
    shared.instance = handle<engine::Component>();
    // The GUI, its scaling and the focus system are in place before the first frame runs.
    engine::GuiSystem::Current();
    GuiScaling::service();
    FocusManager::state();
    shared.minigameID = Minigames::MinigameCommingSoon;
    clearOverlay = false;
    screenshotOutdated = true;
    overlayCounter = 1;

    engine::SceneObject* dog = world().Find("puppy01");
    if (!dog && !templatePuppy01.empty())
        dog = e.loader().Instantiate(templatePuppy01.path);
    if (dog) {
        dogObject_ = dog->handle();
        if (dog->GetComponent<Dog>())
            dog->SetName("dog");
    }
    shared.actDate = GameTime(e.Now());
    easterSunday = EasterSunday(seasonYear);

    GameLinks& links = e.Service<GameLinks>();
    links.activeMinigame = [] { return GetMinigame(); };
    links.dog = [] { return GetDog(); };
    // The hook may outlive this component (a test's engine keeps running); the handle knows.
    links.season = [self = handle<Game>()] { return self ? self->season : Season::undef; };
    links.isMinigameAvailable = [](Minigames id) {
        const Map* map = Map::instance();
        return map && map->IsGameAvailable(id);
    };
    links.instantiateParticleEffect = [](std::string_view name) {
        InstantiateParticleEffect(name);
    };
    links.releaseFocusHeldBy = [](const engine::SceneObject& o) { FocusManager::ReleaseFocus(&o); };
}

void Game::Start() {
    if (!isInstance())
        return;
    const bool loaded = Load();
    if (!loaded)
        Log::Error(
            "The game starts without its savegame; nothing is saved during this run so that the "
            "file stays as it is");
    if (!GetMinigame()) {
        SetMinigame(startMinigame, MenuState::DogSelection);
        if (engine::SceneObject* menu = world().FindWithTag("DogSelection"))
            if (auto* controller = menu->GetComponentInChildren<MainMenuController>(true))
                controller->SwitchState(MenuState::DogSelection);
    }
    if (engine::SceneObject* dog = GetDogObject())
        dog->SetKeepOnLoad(true);
}

void Game::OnDestroy() {
    GameShared* s = Shared();
    if (s && s->instance.get() == this)
        s->instance.reset();
}

bool Game::isInstance() const {
    return instance() == this;
}

// --- per frame -----------------------------------------------------------------------------

void Game::Update() {
    if (!isInstance())
        return;
    engine::Engine& e = engine::Engine::Current();
    GameShared& shared = e.Service<GameShared>();
    const float dt = e.time().deltaTime();
    shared.playTime += dt;

    const IMinigame* active = GetMinigame();
    if (active &&
        (active->id == Minigames::MinigameSleep || active->id == Minigames::MinigameStd) &&
        screenshotOutdated && !screenshotUpdateStarted) {
        screenshotUpdateStarted = true;
        SetPictureframeToScreenshot();
    }

    if (clearOverlay) {
        if (overlayCounter > 0)
            overlayCounter -= dt;
        if (overlayCounter <= 0) {
            if (auto* cover = object().GetComponent<StartOverlay>())
                cover->FadeOut();
            clearOverlay = false;
        }
    }

    ScreenOverlay* overlay = GetScreenOverlay();
    if (shared.waitForLoadLevel && overlay && overlay->GetAlpha() > 0.999f) {
        Save();
        if (const IMinigame* m = GetMinigame()) {
            shared.sceneLoadPending = true;
            e.scenes().LoadScene(m->scene);
        }
        shared.waitForLoadLevel = false;
    }

    if (e.input().GetKeyDown(engine::Key::Escape))
        HandleBackKey();
    if (e.input().GetKeyDown(engine::Key::Menu))
        HandleMenuKey();
}

void Game::HandleBackKey() {
    if (Map* map = Map::instance(); map && map->IsVisible()) {
        map->Show(false);
        return;
    }
    if (Help* help = Help::instance(); help && help->IsVisible()) {
        help->Show(false);
        return;
    }
    switch (minigameID()) {
        case Minigames::MinigameStd:
            SetMinigame(Minigames::MinigameSleep);
            break;
        case Minigames::MinigameSleep:
            engine::Engine::Current().Quit();
            break;
        default:
            if (GetMinigame())
                SetMinigame(Minigames::MinigameStd);
            break;
    }
}

void Game::HandleMenuKey() {
    IMinigame* m = GetMinigame();
    if (m && m->StandardButtonsVisible() && m->id != Minigames::MinigameSleep)
        ShowMap(true);
}

// --- switching -----------------------------------------------------------------------------

const engine::TemplateRef* Game::TemplateFor(Minigames minigame) const {
    switch (minigame) {
        case Minigames::MinigameSleep:
            return &templateMinigameSleep;
        case Minigames::MinigameStd:
            return &templateMinigameStd;
        case Minigames::MinigameStroke:
            return &templateMinigameStroke;
        case Minigames::MinigameWash:
            return &templateMinigameWash;
        case Minigames::MinigameGarden:
            return &templateMinigameGarden;
        case Minigames::MinigameDress:
            return &templateMinigameDress;
        case Minigames::MinigameDisco:
            return &templateMinigameDisco;
        case Minigames::MinigameTrampolin:
            return &templateMinigameTrampolin;
        case Minigames::MinigameDogSelection:
            return &templateMinigameDogSelection;
        default:
            return nullptr;
    }
}

void Game::SetMinigame(Minigames minigame, MenuState menuState) {
    if (Game* g = instance())
        g->SwitchMinigame(minigame, menuState);
}

void Game::SwitchMinigame(Minigames minigame, MenuState menuState) {
    engine::Engine& e = engine::Engine::Current();
    GameShared& shared = e.Service<GameShared>();
    IMinigame* old = GetMinigame();
    if (old && old->id == minigame)
        return;
    const Minigames oldId = old ? Converter::ConvertIMinigame(old) : Minigames::MinigameUndef;
    if (old)
        old->DeInit();
    if (Dog* dog = GetDog())
        dog->StopAnimation();

    engine::SceneObject* created = nullptr;
    if (const engine::TemplateRef* ref = TemplateFor(minigame)) {
        if (!ref->empty())
            created = e.loader().Instantiate(ref->path);
        else
            Log::Warning("The game controller has no template for " +
                         std::string(MinigameName(minigame)));
        if (minigame == Minigames::MinigameDogSelection)
            if (engine::SceneObject* menu = world().FindWithTag("DogSelection"))
                if (auto* controller = menu->GetComponentInChildren<MainMenuController>(true))
                    controller->SwitchState(menuState);
    } else {
        Log::Error("You tried to set an minigame thats not defined!");
    }
    IMinigame* next = created ? created->GetComponent<IMinigame>() : nullptr;
    if (!next) {
        if (created) {
            Log::Error("The template of " + std::string(MinigameName(minigame)) +
                       " has no minigame component");
            world().Destroy(*created);
        }
        shared.activeMinigameObject.reset();
        shared.activeMinigameComponent.reset();
        shared.activeMinigame = nullptr;
        shared.minigameID = Minigames::MinigameCommingSoon;
        return;
    }
    shared.activeMinigameObject = created->handle();
    if (old && old->id == Minigames::MinigameGarden)
        screenshotOutdated = true;
    lastMinigame = oldId;
    shared.activeMinigame = next;
    shared.activeMinigameComponent = next->handle<engine::Component>();
    shared.minigameID = next->id;
    engine::Trace::Event("minigame", {{"id", MinigameName(next->id)}});

    if (ScreenOverlay* overlay = GetScreenOverlay())
        overlay->SetMinigame(next);
    FocusManager::ReleaseFocus(nullptr);
    if (Help* help = Help::instance())
        help->SetTexture(next->helpTexture.empty()
                             ? nullptr
                             : e.Service<engine::TextureCache>().Load(next->helpTexture.path));
    if (Dog* dog = GetDog())
        dog->PlayAnimation(next->idleAnimation, true);

    if (next->scene == e.scenes().activeSceneIndex()) {
        OnSceneReady(-1);
        return;
    }
    if (Map* map = Map::instance())
        map->QuickHide();
    created->SetKeepOnLoad(true);
    created->SetActive(false);
    shared.waitForLoadLevel = true;
    if (ScreenOverlay* overlay = GetScreenOverlay())
        overlay->FadeOut(false);
    CameraControl::paused = true;
}

void Game::OnSceneLoaded(const engine::SceneInfo& scene, engine::LoadSceneMode mode) {
    GameShared* s = Shared();
    if (!isInstance() || !s || !s->sceneLoadPending || mode != engine::LoadSceneMode::Single)
        return;
    s->sceneLoadPending = false;
    OnSceneReady(scene.index);
}

void Game::OnSceneReady(int level) {
    IMinigame* m = GetMinigame();
    if (m) {
        if (engine::SceneObject* cam = m->GetCamPosition()) {
            CameraControl* control = CameraControl::instance;
            if (level >= 0 && control)
                control->Init();
            auto reached = [] {
                if (Game* g = instance())
                    g->CameraTargetReached();
            };
            if (CameraControl::IsTargetReached()) {
                CameraControl::SetTargetObject(cam, reached);
                if (level >= 0 && control)
                    control->SkipFade();
            } else {
                if (control)
                    control->SkipFade();
                CameraControl::SetTargetObject(cam, reached);
                if (control)
                    control->SkipFade();
            }
        }
        CameraControl::paused = false;
        if (ScreenOverlay* overlay = GetScreenOverlay())
            overlay->FadeOut(true);
        m->object().SetActive(true);
        if (engine::SceneObject* place = world().Find(m->dogPosition)) {
            if (engine::SceneObject* dog = GetDogObject()) {
                dog->transform().SetPosition(place->transform().position());
                dog->transform().SetRotation(place->transform().rotation());
                dog->transform().SetLocalScale(place->transform().localScale());
            }
            m->object().transform().SetPosition(place->transform().position());
        }
    }
    if (screenshotOutdated) {
        screenshotUpdateStarted = true;
        SetPictureframeToScreenshot();
    }
}

bool Game::IsMinigameReady(Minigames minigame) {
    const ScreenOverlay* overlay = GetScreenOverlay();
    if (overlay && overlay->GetAlpha() > 0)
        return false;
    if (!CameraControl::IsTargetReached())
        return false;
    const IMinigame* m = GetMinigame();
    if (!m)
        return false;
    return minigame == m->id || minigame == Minigames::MinigameUndef;
}

void Game::ShowMap(bool show) {
    if (Map* map = Map::instance())
        map->Show(show);
}

// --- savegame ------------------------------------------------------------------------------

std::filesystem::path Game::GetPath(std::string_view fileName) {
    engine::Engine* e = engine::Engine::TryCurrent();
    return e ? e->Service<SavegameService>().PathOf(fileName) : std::filesystem::path(fileName);
}

bool Game::Load() {
    SavegameService& savegame = engine::Engine::Current().Service<SavegameService>();
    savegame.SetFileName(savegameName);
    if (!savegame.Load())
        return false;
    if (Map* map = Map::instance())
        for (Minigames id :
             {Minigames::MinigameTrampolin, Minigames::MinigameStd, Minigames::MinigameWash,
              Minigames::MinigameDisco, Minigames::MinigameDress, Minigames::MinigameGarden})
            map->SetGameAvailable(id);
    return true;
}

void Game::Save() {
    engine::Engine* e = engine::Engine::TryCurrent();
    if (e && instance())
        e->Service<SavegameService>().Save();
}

// --- calendar ------------------------------------------------------------------------------

GameTime Game::EasterSunday(int year) {
    const int g = year % 19;
    const int c = year / 100;
    const int h = (19 * g + c - year / 400 - (8 * c + 13) / 25 + 15) % 30;
    const int i = h - (h / 28) * (1 - (h / 28) * (29 / (h + 1)) * ((21 - g) / 11));
    const int j = (year + year / 4 + year / 400 + i + 2 - c) % 7;
    const int l = i - j;
    if (l + 28 < 32)
        return {year, 3, l + 28};
    return {year, 4, l - 3};
}

bool Game::IsSeasonActive(Season query) {
    const Game* g = instance();
    if (!g || query != g->season)
        return false;
    const GameTime today = actDate();
    switch (query) {
        case Season::easter: {
            const GameTime& easter = g->easterSunday;
            if (today.year != g->seasonYear)
                return today.year > g->seasonYear;
            if (today.month != easter.month)
                return today.month > easter.month;
            return today.day >= easter.day;
        }
        case Season::christmas:
            return today.year > g->seasonYear || today.month > 11;
        default:
            return true;
    }
}

void Game::UpdateDate() {
    engine::Engine* e = engine::Engine::TryCurrent();
    if (!e)
        return;
    const GameTime today(e->Now());
    if (today.day != actDate().day)
        SetActDate(today);
}

// --- play time -----------------------------------------------------------------------------

void Game::ResetPlayTime() {
    SetPlayTime(0);
}

std::string Game::GetPlayTimeString() {
    const double hundredths = std::nearbyint(static_cast<double>(playTime()) / 0.6);
    const double minutes = hundredths * 0.01;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", minutes);
    std::string text = buf;
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text == "-0" ? "0" : text;
}

// --- services ------------------------------------------------------------------------------

bool Game::IsOverDog(engine::Vec2 fingerPos) {
    engine::SceneObject* dog = GetDogObject();
    if (!dog)
        return false;
    engine::SceneObject* hit = ClickRayCast::GetObjectUnderPoint(
        static_cast<int>(fingerPos.x), static_cast<int>(fingerPos.y), 1 << 8);
    return hit && (hit == dog || hit->IsDescendantOf(*dog));
}

engine::SceneObject* Game::InstantiateParticleEffect(std::string_view name) {
    Game* g = instance();
    if (!g || name.empty())
        return nullptr;
    for (const engine::TemplateRef& ref : g->templatesParticleEffect)
        if (std::filesystem::path(ref.path).stem().string() == name ||
            std::filesystem::path(ref.path).filename().string() == name)
            return engine::Engine::Current().loader().Instantiate(ref.path);
    Log::Warning("Particle effect '" + std::string(name) + "' not found");
    return nullptr;
}

engine::Vec2 Game::WorldToScreenPoint(engine::Vec3 pos) {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam)
        return {};
    const engine::Vec3 p = cam->WorldToScreenPoint(pos);
    return {p.x, GuiScaling::realHeight() - p.y};
}

engine::Vec2 Game::WorldToScaledScreenPoint(engine::Vec3 pos) {
    return WorldToScreenPoint(pos) / GuiScaling::factor();
}

engine::Vec2 Game::WorldToScaledScreenPoint(engine::Vec3 pos, const engine::Texture& tex) {
    const engine::Vec2 p = WorldToScaledScreenPoint(pos);
    return {p.x - static_cast<float>(tex.width()) / 2, p.y - static_cast<float>(tex.height()) / 2};
}

engine::AudioSource* Game::GetAudio() {
    return OnController<engine::AudioSource>();
}

void Game::PlaySound(const engine::AssetPath& clip) {
    engine::AudioSource* audio = GetAudio();
    if (!audio || clip.empty())
        return;
    if (engine::AudioClipPtr loaded =
            engine::Engine::Current().Service<engine::AudioClipCache>().Load(clip.path))
        audio->PlayOneShot(std::move(loaded));
}

void Game::PlayButtonSound() {
    if (Game* g = instance())
        PlaySound(g->buttonSound);
}

void Game::PlayMinigameSwitchSound() {
    if (Game* g = instance())
        PlaySound(g->minigameSwitchSound);
}

// --- picture frame -------------------------------------------------------------------------

void Game::OnNewScreenshot() {
    if (Game* g = instance()) {
        g->screenshotOutdated = true;
        g->screenshotUpdateStarted = false;
    }
}

bool Game::ScreenshotLoaded() {
    Game* g = instance();
    return g && !g->screenshotOutdated;
}

void Game::SetPictureframeToScreenshot() {
    Game* g = instance();
    if (!g)
        return;
    engine::SceneObject* frame = g->world().Find("PictureScreenshot");
    const std::filesystem::path photo = GetPath(Defines::ScreenshotFileName);
    if (frame && engine::files::Exists(photo)) {
        auto* renderer = frame->GetComponent<engine::Renderer>();
        engine::TexturePtr picture = engine::ReadTextureFile(photo);
        if (renderer && picture)
            renderer->material().mainTexture = std::move(picture);
    }
    g->screenshotOutdated = false;
    g->clearOverlay = true;
}

// --- focus and application events ----------------------------------------------------------

void Game::OnNewsSystemRequestFocus() {
    if (Game* g = instance())
        FocusManager::RequestFocus(g->object(), FocusPriority::NewsUI);
}

void Game::OnGetFocus() {
    if (FocusManager::GetFocusPriority() == FocusPriority::NewsUI)
        FocusManager::ReleaseFocus(&object());
}

void Game::OnApplicationPause(bool paused) {
    if (paused && isInstance())
        Save();
}

void Game::OnApplicationFocus(bool focused) {
    if (!focused && isInstance())
        Save();
}

void Game::OnApplicationQuit() {
    if (isInstance())
        Save();
}

}  // namespace game

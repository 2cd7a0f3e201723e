/*
 * Runs a scene switch as a routine spread over many frames: it covers the screen, brings in an
 * intermediate loading scene, loads the target with its add-ons and the extra scenes behind that,
 * and uncovers the result. LoadScene finds the Loading component, marks it busy and starts Switch,
 * which awaits Fade and LoadWithAddons in turn; the latter awaits LoadBundle when bundles are on.
 * m_IsLoading keeps a second switch out, and m_Parts with m_PartsDone turns the separate loads
 * into one progress value. Messages mark the unloading, the loading and the completion for other
 * systems.
 */
#include "framework/scenes/Loading.h"

#include <algorithm>
#include <cctype>

#include "framework/EngineAccess.h"
#include "framework/messaging/Message.h"
#include "framework/messaging/Messages.h"
#include "framework/scenes/ApplicationEntry.h"
#include "framework/scenes/AssetBundleLibrary.h"
#include "framework/scenes/AssetBundleReader.h"
#include "framework/scenes/Commandline.h"
#include "framework/scenes/LoadedAssetBundles.h"
#include "framework/scenes/PlatformUtility.h"
#include "framework/scenes/SceneLibrary.h"
#include "framework/scenes/TimeManager.h"
#include "framework/ui/UIScreenManager.h"
#include "platform/DisplaySettings.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/World.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSystem.h"

namespace framework {

namespace {

Loading* FindLoading() {
    engine::Engine* e = CurrentEngine();
    if (e == nullptr)
        return nullptr;
    // An object marked for destruction can still be found in the world, so those are passed over.
    for (Loading* loading : e->world().FindObjectsOfType<Loading>(true))
        if (!loading->destroyed())
            return loading;
    return nullptr;
}

float FrameTime() {
    const engine::Time* time = CurrentTime();
    // Unscaled, because Switch runs its fades while the game is paused.
    return time ? static_cast<float>(time->unscaledDeltaTime()) : 0.0f;
}

engine::DisplaySettings* Display() {
    engine::Engine* e = CurrentEngine();
    return e ? &e->Service<engine::DisplaySettings>() : nullptr;
}

engine::AudioSystem* Audio() {
    engine::Engine* e = CurrentEngine();
    return e ? &e->Service<engine::AudioSystem>() : nullptr;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

void Loading::LoadScene(std::string_view sceneName, std::vector<std::string> additionalScenes) {
    // A request made during a switch is dropped, not queued.
    if (sceneName.empty() || isLoading())
        return;
    Loading* loading = FindLoading();
    if (loading == nullptr)
        return;
    // Set before the routine starts, so that isLoading() is true from here on and a second call in
    // the same frame is refused.
    loading->m_IsLoading = true;
    loading->m_Progress = 0;
    // The name is lower-cased here, and Switch relies on that when it searches it for "menu".
    loading->StartRoutine(loading->Switch(Lower(sceneName), std::move(additionalScenes)));
}

void Loading::LoadScene(const SceneReference& sceneRef, std::vector<std::string> additionalScenes) {
    LoadScene(sceneRef.name(), std::move(additionalScenes));
}

bool Loading::isLoading() {
    const Loading* loading = FindLoading();
    return loading != nullptr && loading->m_IsLoading;
}

float Loading::progress() {
    const Loading* loading = FindLoading();
    return loading ? loading->m_Progress : 0.0f;
}

void Loading::Awake() {
    // One per game: the entry scene's, which stays; a later copy of that scene brings a second.
    if (engine::Engine* e = CurrentEngine())
        for (Loading* other : e->world().FindObjectsOfType<Loading>(true))
            if (other != this && !other->destroyed()) {
                e->world().Destroy(object());
                // Returning here leaves the surplus copy without the keep flag.
                return;
            }
    // Both overlays start clear and inactive; Switch activates each one when it needs it.
    for (engine::CanvasGroup* overlay : {m_TransitionFromSplashscreen.get(), m_Transition.get()}) {
        if (overlay != nullptr) {
            overlay->alpha = 0;
            overlay->object().SetActive(false);
        }
    }
    object().SetKeepOnLoad(true);
}

// Ends at once; Switch awaits it after the last scene has loaded and before the display settings
// come back.
engine::Routine Loading::OnCustomLoadRoutine(std::string) {
    co_return;
}

// Moves the alpha by `rate` per second, so 1 to 0 at 1.5 takes two thirds of a second. The min and
// max make the last step land exactly on the target, without which the != test might not end the
// loop. With `setVolume` the volume mirrors the alpha: 0.25 gives 0.75. An overlay already at its
// target finishes without waiting a frame.
engine::Routine Loading::Fade(engine::CanvasGroup* overlay, float target, float rate,
                              bool setVolume) {
    if (overlay == nullptr)
        co_return;
    while (overlay->alpha != target) {
        const float step = rate * FrameTime();
        overlay->alpha = target > overlay->alpha ? std::min(target, overlay->alpha + step)
                                                 : std::max(target, overlay->alpha - step);
        if (setVolume)
            if (engine::AudioSystem* audio = Audio())
                audio->SetMasterVolume(1 - overlay->alpha);
        co_await engine::NextFrame{};
    }
}

engine::Routine Loading::LoadBundle(std::string bundleName) {
    // Without the helper thread the whole chain is opened within this frame. Failures are only
    // logged in either case, and the caller goes on to request the scene.
    if (!ApplicationUtility::assetBundleThreadEnabled) {
        if (engine::Result<void> loaded = LoadedAssetBundles::LoadBundle(bundleName, true); !loaded)
            engine::Log::Error(loaded.error().message);
        co_return;
    }
    // Each bundle of the chain is read and opened off the frame, one after the other.
    for (const std::string& name : LoadedAssetBundles::StillToLoad(bundleName, true)) {
        AssetBundleReader reader(name, LoadedAssetBundles::PathOf(name),
                                 LoadedAssetBundles::CrcOf(name));
        while (!reader.done())
            co_await engine::NextFrame{};
        engine::Result<AssetBundle> bundle = reader.Take();
        if (!bundle) {
            engine::Log::Error(bundle.error().message);
            // Dependencies come first in the list, so the bundles after a failed one may need it
            // and are not tried.
            co_return;
        }
        LoadedAssetBundles::Adopt(std::move(bundle).value());
    }
}

engine::Routine Loading::LoadWithAddons(std::string sceneName, engine::LoadSceneMode mode,
                                        bool counts) {
    engine::SceneManager* scenes = CurrentScenes();
    if (scenes == nullptr)
        co_return;
    // If A has the add-ons B and C, and B has C and D, the queue grows to A, B, C, D. The loop
    // uses an index because push_back may move the elements.
    std::vector<std::string> queue{sceneName};
    // Each scene's add-ons follow it, so add-ons of add-ons load too; a scene that is an add-on
    // of several of them loads once.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (ApplicationUtility::assetBundleEnabled)
            co_await LoadBundle(queue[i]);
        // Only the first scene uses the caller's mode; an add-on loaded with Single would replace
        // the scene it belongs to.
        std::shared_ptr<engine::SceneManager::AsyncLoad> load =
            scenes->LoadSceneAsync(queue[i], i == 0 ? mode : engine::LoadSceneMode::Additive);
        // A null load counts as finished, so the queue moves on to the next scene.
        while (load && !load->isDone()) {
            // With 3 parts, 1 done and this load half way, progress is (1 + 0.5) / 3 = 0.5.
            // Add-ons fall within the part of their scene and do not raise m_Parts.
            if (counts && m_Parts > 0)
                m_Progress = std::min(1.0f, (static_cast<float>(m_PartsDone) + load->progress()) /
                                                static_cast<float>(m_Parts));
            co_await engine::NextFrame{};
        }
        std::vector<std::string> addons;
        ApplicationUtility::GetAddonSceneNamesFor(queue[i], addons);
        for (std::string& addon : addons)
            if (std::find(queue.begin(), queue.end(), addon) == queue.end())
                queue.push_back(std::move(addon));
    }
}

engine::Routine Loading::Switch(std::string sceneName, std::vector<std::string> additionalScenes) {
    TimeManager::SetPause(true);
    // Nothing in this program signs a player in: the splash overlay covers the switch.
    engine::CanvasGroup* overlay = m_TransitionFromSplashscreen.get();
    const float fadeOutRate = 1.0f;
    // The switch runs unpaced and at the lowest detail; both come back before the fade-in.
    engine::DisplaySettings* display = Display();
    // Kept in the routine's locals, which survive its awaits, until the last scene has loaded.
    const int vSyncCount = display ? display->vSyncCount : 1;
    const float lodBias = display ? display->lodBias : 1.0f;
    if (display != nullptr)
        display->vSyncCount = 0;
    if (overlay != nullptr) {
        overlay->alpha = 1;
        overlay->object().SetActive(true);
    }
    co_await Fade(overlay, 1, 1.5f, true);

    Message::Send(UnloadingSceneMessage{});
    if (display != nullptr)
        display->lodBias = 0.1f;
    if (engine::AudioSystem* audio = Audio()) {
        audio->SetMasterVolume(0);
        audio->SetListenerPaused(false);
    }
    if (engine::Engine* e = CurrentEngine())
        if (auto* listener = e->world().FindObjectOfType<engine::AudioListener>()) {
            listener->transform().SetLocalPosition({0, 0, 0});
            listener->transform().SetLocalRotation(engine::Quat{1, 0, 0, 0});
            listener->transform().SetLocalScale({1, 1, 1});
        }
    if (!SceneLibrary::isLoaded())
        SceneLibrary::LoadAsync();
    // The library has to be in place before the unloading, which asks it for the persistent
    // bundles; without it none counts as persistent and all would go.
    if (ApplicationUtility::assetBundleEnabled) {
        if (!AssetBundleLibrary::isLoaded())
            AssetBundleLibrary::LoadAsync();
        LoadedAssetBundles::UnloadNonPersistent();
    }
    co_await engine::NextFrame{};

    // Not counted, so progress stays at 0 until the target starts to load.
    co_await LoadWithAddons(std::string(k_LoadingSceneName), engine::LoadSceneMode::Single, false);
    co_await engine::NextFrame{};

    UIScreenManager* menu = nullptr;
    m_LoadingRoots.clear();
    if (engine::Engine* e = CurrentEngine()) {
        const int loadingIndex = e->scenes().IndexOf(k_LoadingSceneName);
        for (engine::SceneObject* root : e->world().roots()) {
            if (root->scene() != loadingIndex || root->destroyed())
                continue;
            // The target is loaded with Single, which would take the loading screen away; the keep
            // flag carries its roots through. Handles are stored because a root may be gone by the
            // time they are read again.
            root->SetKeepOnLoad(true);
            m_LoadingRoots.push_back(root->handle());
        }
        if (!m_LoadingRoots.empty())
            if (engine::SceneObject* last = m_LoadingRoots.back().get())
                menu = last->GetComponentInChildren<UIScreenManager>(true);
    }
    Message::Send(LoadingSceneMessage{});
    Message::Send(ResetMessageSystemMessage{});
    if (menu != nullptr) {
        menu->object().SetActive(true);
        menu->PushScreen(menu->defaultScreen());
    }

    // Clears the splash overlay so that the loading screen is what shows during the long loads.
    co_await Fade(overlay, 0, fadeOutRate, false);
    // Seeded before the target loads, so that its start-up code already draws from the chosen
    // sequence. A value that is no whole number seeds with 0.
    if (Commandline::Exists("-RandomSeed"))
        if (engine::Engine* e = CurrentEngine())
            e->random().Seed(static_cast<std::uint64_t>(Commandline::GetInt("-RandomSeed", 0)));

    // The target with its add-ons, then the extra scenes, the last one first.
    m_Parts = 1 + static_cast<int>(additionalScenes.size());
    m_PartsDone = 0;
    co_await LoadWithAddons(sceneName, engine::LoadSceneMode::Single, true);
    m_Progress = static_cast<float>(++m_PartsDone) / static_cast<float>(m_Parts);
    while (!additionalScenes.empty()) {
        std::string next = Lower(additionalScenes.back());
        additionalScenes.pop_back();
        co_await LoadWithAddons(next, engine::LoadSceneMode::Additive, true);
        m_Progress = static_cast<float>(++m_PartsDone) / static_cast<float>(m_Parts);
    }
    co_await OnCustomLoadRoutine(sceneName);
    if (display != nullptr) {
        display->lodBias = lodBias;
        // On this platform a target with "menu" in its name gets a vSyncCount of 1 in place of the
        // saved value.
        const bool menuOnConsole = PlatformUtility::platform() == PlatformCode::Switch &&
                                   sceneName.find("menu") != std::string::npos;
        display->vSyncCount = menuOnConsole ? 1 : vSyncCount;
    }

    // A second overlay closes over the loading screen in a third of a second, before the roots
    // behind it are destroyed.
    engine::CanvasGroup* fade = m_Transition.get();
    if (fade != nullptr) {
        fade->alpha = 0;
        fade->object().SetActive(true);
    }
    co_await Fade(fade, 1, 3, false);

    // The kept roots outlive scene loads, so they must be destroyed by hand; a handle whose object
    // is gone gives null and is skipped.
    if (engine::Engine* e = CurrentEngine())
        for (const engine::Handle<engine::SceneObject>& root : m_LoadingRoots)
            if (engine::SceneObject* o = root.get())
                e->world().Destroy(*o);
    m_LoadingRoots.clear();
    // The old scenes' memory goes while the overlay still covers the screen.
    co_await engine::WaitFrames{10};

    Message::Send(LoadingSceneCompletedMessage{});
    TimeManager::Reset();
    if (engine::AudioSystem* audio = Audio())
        audio->SetListenerPaused(false);

    // The sound comes up from silence as the overlay clears.
    co_await Fade(fade, 0, 1.5f, true);
    for (engine::CanvasGroup* o : {m_TransitionFromSplashscreen.get(), m_Transition.get()})
        if (o != nullptr)
            o->object().SetActive(false);
    // Cleared last: a LoadScene call made from a handler of the completion message, or during the
    // final fade, is still refused.
    m_IsLoading = false;
}

}  // namespace framework

/*
 * Answers questions about the platform, paths and scene names of the running application, and
 * drives start-up to the first scene. Awake begins reading the scene library and Start launches
 * the Run routine, which polls until the command line and library are ready, runs OnStart,
 * collects additional scenes and requests the first one. At each stage LoadingHooks, when set,
 * take precedence over the built-in scene library and loading flow. Most helpers look up the
 * current engine's services on each call and fall back to a default when there are none.
 */
#include "framework/scenes/ApplicationEntry.h"

#include "framework/scenes/Loading.h"
#include "framework/scenes/SceneLibrary.h"

#include "framework/EngineAccess.h"
#include "framework/EngineState.h"
#include "framework/scenes/Commandline.h"
#include "framework/scenes/PlatformUtility.h"
#include "framework/scenes/TimeManager.h"
#include "framework/text/TextUtility.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace framework {

// --- ApplicationUtility ------------------------------------------------------------------------

std::string ApplicationUtility::assetBundleUsageString() {
    return std::string("assetBundleEnabled=") + (assetBundleEnabled ? "True" : "False");
}

namespace {

// Held as an engine service, so each engine has its own value instead of sharing a static one.
struct FrameRateState final : engine::EngineService {
    int targetFrameRate = -1;
};

}  // namespace

int ApplicationUtility::targetFrameRate() {
    const FrameRateState* state = FindCurrentState<FrameRateState>();
    return state ? state->targetFrameRate : -1;
}

void ApplicationUtility::SetTargetFrameRate(int value) {
    // Returning before the state is touched means the getter does not report the refused value
    // either.
    if (PlatformUtility::platform() == PlatformCode::WebGLPlayer) {
        return;
    }
    if (FrameRateState* state = CurrentState<FrameRateState>()) {
        state->targetFrameRate = value;
    }
}

bool ApplicationUtility::supportsQuit() {
    const int p = PlatformUtility::platform();
    return p == PlatformCode::OSXPlayer || p == PlatformCode::WindowsPlayer ||
           p == PlatformCode::LinuxPlayer;
}

void ApplicationUtility::Quit() {
    if (!supportsQuit()) {
        return;
    }
    if (engine::Engine* e = CurrentEngine()) {
        e->Quit();
    }
}

bool ApplicationUtility::supportsSystemCommandline() {
    return PlatformUtility::platform() != PlatformCode::Android;
}

namespace {

std::string StreamingFolder() {
    // Without a device the relative folder "streaming" is used, so callers still get a usable path
    // form.
    const engine::Device* device = CurrentDevice();
    return device ? device->streamingAssetsPath().string() : std::string("streaming");
}

std::vector<std::string> BuildNames() {
    std::vector<std::string> names;
    if (engine::SceneManager* scenes = CurrentScenes()) {
        for (int i = 0; i < scenes->sceneCount(); ++i) {
            names.emplace_back(scenes->SceneName(i));
        }
    }
    return names;
}

}  // namespace

std::string ApplicationUtility::CombineStreamingAssetsPath(std::string_view fileName) {
    return StreamingFolder() + "/" + text::ToLowerAscii(fileName);
}

std::string ApplicationUtility::CombineBundlePath(std::string_view fileName) {
    // Only the file name is lower-cased; the folder keeps its case. "Demo_Game" without a device
    // gives "streaming/bundles/demo_game".
    return StreamingFolder() + "/bundles/" + text::ToLowerAscii(fileName);
}

void ApplicationUtility::FilterSceneNames(const std::vector<std::string>& buildNames,
                                          std::vector<std::string>& sceneNames,
                                          bool includeAddonScenes) {
    for (std::size_t i = 0; i < buildNames.size(); ++i) {
        const std::string& name = buildNames[i];
        bool addon = false;
        if (!includeAddonScenes) {
            // Only names listed earlier count as a base scene. With "demo" before "demo_hud" the
            // second is an add-on and left out; in the reverse order both are kept. The base may
            // itself have been left out, since the comparison runs over buildNames and not over
            // the result.
            for (std::size_t j = 0; j < i && !addon; ++j) {
                addon = text::StartsWithIgnoreCase(name, buildNames[j] + "_");
            }
        }
        if (!addon) {
            sceneNames.push_back(name);
        }
    }
}

void ApplicationUtility::GetSceneNames(std::vector<std::string>& sceneNames,
                                       bool includeAddonScenes) {
    FilterSceneNames(BuildNames(), sceneNames, includeAddonScenes);
}

void ApplicationUtility::GetAddonSceneNamesFor(std::string_view sceneName,
                                               std::vector<std::string>& result) {
    // The underscore is part of the prefix, so "demo" matches "demo_hud" but neither "demolition"
    // nor "demo" itself.
    const std::string prefix = std::string(sceneName) + "_";
    for (const std::string& name : BuildNames()) {
        if (text::StartsWithIgnoreCase(name, prefix)) {
            result.push_back(name);
        }
    }
}

void ApplicationUtility::GetGameSceneNames(std::vector<std::string>& sceneNames,
                                           bool includeAddonScenes) {
    std::vector<std::string> all;
    // Add-ons are filtered over the whole build list first, so a base scene counts even when its
    // own name lacks the "game_" prefix.
    GetSceneNames(all, includeAddonScenes);
    for (std::string& name : all) {
        if (text::StartsWithIgnoreCase(name, "game_")) {
            sceneNames.push_back(std::move(name));
        }
    }
}

// --- ApplicationEntry --------------------------------------------------------------------------

void ApplicationEntry::Awake() {
    TimeManager::Initialize();
    // A hook replaces the built-in read entirely. Otherwise the library is read only if it is not
    // loaded yet, so a second entry component does not load it again.
    if (const LoadingHooks* hooks = FindCurrentState<LoadingHooks>();
        hooks && hooks->startReadingSceneLibrary) {
        hooks->startReadingSceneLibrary();
    } else if (!SceneLibrary::isLoaded()) {
        SceneLibrary::LoadAsync();
    }
}

void ApplicationEntry::Start() {
    StartRoutine(Run());
}

engine::Routine ApplicationEntry::OnStart() {
    co_await engine::NextFrame{};
}

void ApplicationEntry::GetScenesFor(std::string_view, std::vector<std::string>&) {}

engine::Routine ApplicationEntry::Run() {
    // Three cases in order: a sceneLibraryLoaded hook decides alone; a start hook without it
    // counts as loaded; with neither, SceneLibrary answers. The hooks are looked up on each check,
    // so ones set while waiting still take effect.
    auto libraryLoaded = [] {
        const LoadingHooks* hooks = FindCurrentState<LoadingHooks>();
        if (hooks && hooks->sceneLibraryLoaded)
            return hooks->sceneLibraryLoaded();
        return hooks && hooks->startReadingSceneLibrary ? true : SceneLibrary::isLoaded();
    };
    while (!Commandline::isLoaded() || !libraryLoaded()) {
        co_await engine::NextFrame{};
    }
    co_await OnStart();
    std::vector<std::string> additional;
    // Asked after OnStart has finished, so an override can name scenes based on what OnStart
    // prepared.
    GetScenesFor(m_Scene.name(), additional);
    // The first available loader wins: the hook, then the Loading flow if the world has such an
    // object, then the scene manager by name. CurrentScenes() is tested before CurrentWorld() is
    // dereferenced into a pointer.
    if (const LoadingHooks* hooks = FindCurrentState<LoadingHooks>(); hooks && hooks->loadScene) {
        hooks->loadScene(m_Scene.name(), additional);
    } else if (engine::World* world = CurrentScenes() ? &CurrentWorld() : nullptr;
               world && world->FindObjectOfType<Loading>(true)) {
        Loading::LoadScene(m_Scene.name(), additional);
    } else if (engine::SceneManager* scenes = CurrentScenes()) {
        if (!scenes->LoadScene(m_Scene.name())) {
            engine::Log::Error("ApplicationEntry: unknown first scene '" + m_Scene.name() + "'");
        }
    }
    // Set even if the scene manager did not know the name, so done() says the request was made,
    // not that a scene is loaded.
    m_Done = true;
}

}  // namespace framework

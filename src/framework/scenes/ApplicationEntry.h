#pragma once

// The framework's start-up component and the application facts of
// ApplicationUtility.
//
// ApplicationEntry, at creation, initialises game time and starts reading the scene library; at
// its first start it waits (one frame per check) until the command line and the scene library
// are loaded, runs OnStart() and then loads the scene named by m_Scene.
//
// Not built here: the scene library and the loading flow. The running engine's LoadingHooks
// stand for them; without them the library counts as loaded and the scene is loaded through the
// engine's scene manager (engine::SceneManager::LoadScene by name).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/scenes/SceneReference.h"
#include "platform/Component.h"
#include "platform/EngineService.h"
#include "platform/Routine.h"

namespace framework {

class ApplicationUtility {
  public:
    static constexpr bool isDebug = false;
    static constexpr bool isProfile = false;
    static constexpr bool assetBundleEnabled = false;
    static constexpr bool assetBundleFromMemoryEnabled = false;
    static constexpr bool assetBundleThreadEnabled = false;
    // "assetBundleEnabled={0}" with the first switch ("False").
    static std::string assetBundleUsageString();

    // The running engine's value; -1 until set (and without an engine).
    static int targetFrameRate();
    // Ignored on WebGL.
    static void SetTargetFrameRate(int value);

    // True only for the macOS, Windows and Linux players (codes 1, 2, 13).
    static bool supportsQuit();
    // Quits the running engine, only where supportsQuit.
    static void Quit();
    // True except on Android.
    static bool supportsSystemCommandline();

    static std::string_view versionControlRevision() { return "no rev"; }
    static std::string_view versionControlHash() { return "0000000"; }

    // The read-only streaming-assets folder joined with the lower-cased file name.
    static std::string CombineStreamingAssetsPath(std::string_view fileName);
    // The same folder, "bundles/" and the lower-cased name.
    static std::string CombineBundlePath(std::string_view fileName);

    // Appends the build's scene names in build order. Without add-on scenes, every name that
    // starts with an earlier-listed name followed by "_" (ignoring case) is left out.
    static void GetSceneNames(std::vector<std::string>& sceneNames, bool includeAddonScenes);
    // Appends the build scenes whose names start with sceneName + "_" (ignoring case).
    static void GetAddonSceneNamesFor(std::string_view sceneName, std::vector<std::string>& result);
    // The scene names (add-ons as asked) that start with "game_" (ignoring case).
    static void GetGameSceneNames(std::vector<std::string>& sceneNames, bool includeAddonScenes);

    // The pure form of GetSceneNames over a given build list.
    static void FilterSceneNames(const std::vector<std::string>& buildNames,
                                 std::vector<std::string>& sceneNames, bool includeAddonScenes);
};

class ApplicationEntry : public engine::Component {
    ENGINE_COMPONENT(ApplicationEntry)
  public:
    static constexpr std::string_view k_ApplicationEntrySceneName = "applicationentry";

    // The first scene to load.
    SceneReference m_Scene;

    template <class V>
    void Fields(V& v) {
        v("m_Scene", m_Scene);
    }

    // Stand-ins for the scene library and loading flow, per engine
    // (`engine.Service<ApplicationEntry::LoadingHooks>()`): start reading the scene library,
    // whether it has been read (empty: it has), and the loading flow's LoadScene(name,
    // additional scenes) (empty: the engine's scene manager).
    struct LoadingHooks final : engine::EngineService {
        std::function<void()> startReadingSceneLibrary;
        std::function<bool()> sceneLibraryLoaded;
        std::function<void(std::string_view, const std::vector<std::string>&)> loadScene;
    };

    // True once the first scene was asked for.
    bool done() const { return m_Done; }

  protected:
    void Awake() override;
    void Start() override;

    // A step-per-frame routine run before the first scene is loaded; the base waits one frame.
    virtual engine::Routine OnStart();
    // Names additional scenes to load with `sceneName`; the base adds none.
    virtual void GetScenesFor(std::string_view sceneName, std::vector<std::string>& result);

  private:
    engine::Routine Run();
    bool m_Done = false;
};

}  // namespace framework

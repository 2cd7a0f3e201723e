#pragma once

// Switches scenes through the intermediate scene "loading": fades a full-screen overlay in,
// announces the phases on the message bus (UnloadingSceneMessage, LoadingSceneMessage,
// ResetMessageSystemMessage, then LoadingSceneCompletedMessage once the target is in), shows the
// loading scene's menu, loads the target scene with its add-on scenes ("name_*") and the extra
// scenes asked for, and fades back in. One persistent component per game:
//
//   {"type": "Loading", "m_TransitionFromSplashscreen": "loading/splash",
//    "m_Transition": "loading/fade"}
//
//   Loading::LoadScene("demo_game", {});
//
// The loading scene's last root object carries the UIScreenManager whose default screen is shown
// while the target loads; Loading::progress() is what a progress bar there shows.

#include <string>
#include <string_view>
#include <vector>

#include "framework/scenes/SceneReference.h"
#include "platform/Component.h"
#include "platform/Receivers.h"
#include "platform/Reflection.h"
#include "platform/Routine.h"
#include "platform/SceneObject.h"
#include "platform/ui/CanvasGroup.h"

namespace framework {

class Loading : public engine::Component {
    ENGINE_COMPONENT(Loading)
  public:
    static constexpr std::string_view k_LoadingSceneName = "loading";

    engine::ComponentRef<engine::CanvasGroup> m_TransitionFromSplashscreen;
    engine::ComponentRef<engine::CanvasGroup> m_Transition;

    template <class V>
    void Fields(V& v) {
        v("m_TransitionFromSplashscreen", m_TransitionFromSplashscreen);
        v("m_Transition", m_Transition);
    }

    // Ignored for an empty name, while a switch runs, or without a Loading component. The name is
    // lower-cased; the additional scenes load additively, the last one first.
    static void LoadScene(std::string_view sceneName, std::vector<std::string> additionalScenes);
    // Through the scene library; an unknown reference is ignored.
    static void LoadScene(const SceneReference& sceneRef,
                          std::vector<std::string> additionalScenes);
    static bool isLoading();
    // 0..1: how far the target scene (with its add-ons) has loaded during a switch.
    static float progress();

  protected:
    void Awake() override;
    // Runs after the target scene has loaded; the base does nothing.
    virtual engine::Routine OnCustomLoadRoutine(std::string mainSceneName);

  private:
    engine::Routine Switch(std::string sceneName, std::vector<std::string> additionalScenes);
    // Loads a scene and, additively, its add-on scenes (and theirs); `counts`: towards progress().
    engine::Routine LoadWithAddons(std::string sceneName, engine::LoadSceneMode mode, bool counts);
    // With bundles switched on: the scene's bundle after its chain, read in the background when
    // that switch is on too.
    engine::Routine LoadBundle(std::string bundleName);
    engine::Routine Fade(engine::CanvasGroup* overlay, float target, float rate, bool setVolume);

    bool m_IsLoading = false;
    float m_Progress = 0;
    int m_Parts = 0;  // the target and the extra scenes
    int m_PartsDone = 0;
    std::vector<engine::Handle<engine::SceneObject>> m_LoadingRoots;
};

}  // namespace framework

#pragma once

// The screens of a framework menu under one canvas: a stack of UIScreens with short cross-fades
// between them, the screen notifications (OnBeforeScreenEnter, OnScreenEnter, OnBeforeScreenExit,
// OnScreenExit) for the reactions on a screen, menu sounds and rumble on selection, the back
// input popping a screen, and a rebuild of the visible screen when the language or the
// platform changes.
//
//   manager.ShowScreen(mainScreen);   // the history is replaced
//   manager.PushScreen(optionsScreen);
//   manager.PopScreen();              // back to the main screen, its focus restored
//
// Requests made while a switch runs are dropped.

#include <functional>
#include <vector>

#include "framework/audio/AbstractSound.h"
#include "framework/effects/RumbleConfig.h"
#include "framework/messaging/IMessage.h"
#include "framework/messaging/Messages.h"
#include "framework/ui/UIScreen.h"
#include "framework/ui/UITooltipBar.h"
#include "platform/Component.h"
#include "platform/DataAsset.h"
#include "platform/ui/Graphic.h"

namespace engine {
class SceneObject;
}

namespace framework {

class UIScreenManager : public engine::Component,
                        public IMessageReceiver<LanguageChangedMessage>,
                        public IMessageReceiver<PlatformChangedMessage> {
    ENGINE_COMPONENT(UIScreenManager)
  public:
    // Fade speed of a switch, in visibility per second of real time.
    static constexpr float k_FadeRate = 4;

    engine::ComponentRef<engine::CanvasGroup> m_CanvasGroup;
    engine::ComponentRef<UIScreen> m_DefaultScreen;
    engine::ComponentRef<UITooltipBar> m_Tooltip;
    engine::AssetRef<AbstractSound> m_OpenScreenCue;
    engine::AssetRef<AbstractSound> m_PopScreenCue;
    engine::AssetRef<AbstractSound> m_SelectCue;
    engine::AssetRef<AbstractSound> m_ChangeCue;
    engine::AssetRef<RumbleConfig> m_SelectRumble;

    template <class V>
    void Fields(V& v) {
        v("m_CanvasGroup", m_CanvasGroup);
        v("m_DefaultScreen", m_DefaultScreen);
        v("m_Tooltip", m_Tooltip);
        v("m_OpenScreenCue", m_OpenScreenCue);
        v("m_PopScreenCue", m_PopScreenCue);
        v("m_SelectCue", m_SelectCue);
        v("m_ChangeCue", m_ChangeCue);
        v("m_SelectRumble", m_SelectRumble);
    }

    using EnterScreenCallback = std::function<void(UIScreen*)>;

    void ShowScreen(UIScreen* screen) { ShowScreenWithCallback(screen, nullptr); }
    void ShowScreenWithCallback(UIScreen* screen, EnterScreenCallback enterScreenCB);
    void PushScreen(UIScreen* screen);
    void PopScreen();
    void ClearHistory(bool hard);
    // Fades the active screen out and in again, rebuilding its texts.
    void Refresh();
    // Focuses the first selectable in `control` or below it; null clears the focus.
    void FocusControl(engine::SceneObject* control);

    // Blends a graphic's colour to `toColor` over `duration` seconds of real time (negative:
    // 0.2 s). A fade already running for the graphic is retargeted from its current colour.
    static constexpr float k_DefaultFadeDuration = 0.2f;
    void FadeColor(engine::Graphic* target, engine::Color fromColor, engine::Color toColor,
                   float duration);
    int fadeJobCount() const { return static_cast<int>(m_FadeJobs.size()); }

    void SetTooltip(std::string_view text);
    void SetKeyhelp(int mask);
    void SetTooltipVisible(bool visible);
    void PlaySelectSound();
    void PlayChangeSound();

    UIScreen* activeScreen() const { return m_ActiveScreen.get(); }
    UIScreen* defaultScreen() const { return m_DefaultScreen.get(); }
    int screenDepth() const { return static_cast<int>(m_ScreenStack.size()); }
    bool isInTransition() const { return m_IsInTransition; }
    bool interactable() const;
    // Whether opening a screen focuses an element by itself (not on phones).
    bool ensureFocusEnabled() const;

    void OnReceiveMessage(const LanguageChangedMessage&) override { Refresh(); }
    void OnReceiveMessage(const PlatformChangedMessage&) override { Refresh(); }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    struct FadeJob {
        engine::Handle<engine::Graphic> target;
        engine::Color sourceColor;
        engine::Color targetColor;
        float remainingDuration = 0;
        float duration = 0;
    };
    void AdvanceFades(float unscaledDelta);

    // The steps of a switch, one frame each (see Advance).
    enum class Phase { Idle, FadeOut, Enter, FadeIn, Entered };

    void Initialize();
    void StartSwitch(UIScreen* from, UIScreen* to, EnterScreenCallback enterScreenCB);
    void Advance(float unscaledDelta);
    void PlayCue(const engine::AssetRef<AbstractSound>& cue) const;
    void Focus(engine::SceneObject* element);
    engine::SceneObject* FocusedObject() const;

    std::vector<FadeJob> m_FadeJobs;
    std::vector<engine::Handle<UIScreen>> m_ScreenStack;
    std::vector<engine::Handle<UIScreen>> m_Screens;
    engine::Handle<UIScreen> m_ActiveScreen;
    engine::Handle<engine::SceneObject> m_LastSelectedObject;
    bool m_IsInTransition = false;
    bool m_IsInitialized = false;

    Phase m_Phase = Phase::Idle;
    engine::Handle<UIScreen> m_From;
    engine::Handle<UIScreen> m_To;
    EnterScreenCallback m_EnterScreenCB;
    bool m_FocusNextFrame = false;
};

}  // namespace framework

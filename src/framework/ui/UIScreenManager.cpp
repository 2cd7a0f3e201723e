/*
 * Keeps a stack of menu screens and switches between them over several frames. Show, push, pop and
 * refresh go through StartSwitch, which records both screens; Update then drives Advance through
 * FadeOut, Enter, FadeIn and Entered back to Idle. While m_IsInTransition is set, such requests
 * are dropped, not queued. The active screen is replaced in Enter, so during the fade-out it is
 * still the old one. Update also watches the focus for sounds, handles cancel and runs the colour
 * fades, which do not depend on a switch.
 */
#include "framework/ui/UIScreenManager.h"

#include <algorithm>

#include "framework/EngineAccess.h"
#include "framework/audio/SoundManager.h"
#include "framework/effects/RumbleManager.h"
#include "framework/input/GamePad.h"
#include "framework/messaging/Message.h"
#include "framework/scenes/Commandline.h"
#include "framework/scenes/PlatformUtility.h"
#include "framework/ui/AbstractUIEvent.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"

namespace framework {

namespace {

engine::EventSystem* Events() {
    engine::Engine* e = CurrentEngine();
    return e ? &e->Service<engine::EventSystem>() : nullptr;
}

float UnscaledDelta() {
    const engine::Time* time = CurrentTime();
    return time ? static_cast<float>(time->unscaledDeltaTime()) : 0.0f;
}

}  // namespace

void UIScreenManager::Awake() {
    if (!Commandline::GetBool("-MenuSoundEnabled", true)) {
        // With the cues cleared, PlayCue finds no sound and returns, so the other methods need no
        // check of the switch.
        for (engine::AssetRef<AbstractSound>* cue :
             {&m_OpenScreenCue, &m_PopScreenCue, &m_SelectCue, &m_ChangeCue})
            cue->Assign(nullptr);
    }
    Initialize();
}

void UIScreenManager::Initialize() {
    if (m_IsInitialized)
        return;
    // Set before the loop, because initializing a screen activates it for a moment and code run by
    // that may call back in here. Show and push call this too, so they work before Awake.
    m_IsInitialized = true;
    for (UIScreen* screen : object().GetComponentsInChildren<UIScreen>(true)) {
        m_Screens.push_back(screen->handle<UIScreen>());
        screen->Initialize(*this);
    }
}

void UIScreenManager::OnEnable() {
    Message::Subscribe<LanguageChangedMessage>(this);
    Message::Subscribe<PlatformChangedMessage>(this);
}

void UIScreenManager::OnDisable() {
    Message::Unsubscribe<LanguageChangedMessage>(this);
    Message::Unsubscribe<PlatformChangedMessage>(this);
}

bool UIScreenManager::interactable() const {
    const engine::CanvasGroup* group = m_CanvasGroup.get();
    return group == nullptr || group->interactable;
}

// On these two platforms the manager neither focuses an element when a screen enters nor brings a
// lost focus back on pad input.
bool UIScreenManager::ensureFocusEnabled() const {
    const int platform = PlatformUtility::platform();
    return platform != PlatformCode::Android && platform != PlatformCode::IPhonePlayer;
}

engine::SceneObject* UIScreenManager::FocusedObject() const {
    engine::EventSystem* events = Events();
    return events ? events->currentSelected() : nullptr;
}

void UIScreenManager::Focus(engine::SceneObject* element) {
    // A request made while the event system is in the middle of changing the selection is dropped.
    if (engine::EventSystem* events = Events(); events && !events->alreadySelecting())
        events->SetSelected(element);
}

void UIScreenManager::PlayCue(const engine::AssetRef<AbstractSound>& cue) const {
    if (AbstractSound* sound = cue.get())
        SoundManager::PlayOneShot(sound, {0, 0, 0});
}

void UIScreenManager::ShowScreenWithCallback(UIScreen* screen, EnterScreenCallback enterScreenCB) {
    Initialize();
    if (m_IsInTransition)
        return;
    // Taken before the history is cleared. The soft clear leaves the active screen switched on, so
    // that it can still fade out.
    UIScreen* from = activeScreen();
    ClearHistory(false);
    if (screen != nullptr)
        screen->SetFocusRestoreElement(nullptr);
    StartSwitch(from, screen, std::move(enterScreenCB));
    if (screen != nullptr)
        m_ScreenStack.push_back(screen->handle<UIScreen>());
}

void UIScreenManager::PushScreen(UIScreen* screen) {
    Initialize();
    if (m_IsInTransition || screen == nullptr)
        return;
    // A pushed screen starts at its first element. The screen being left has its focused element
    // recorded in StartSwitch, and PopScreen returns to it.
    screen->SetFocusRestoreElement(nullptr);
    StartSwitch(activeScreen(), screen, nullptr);
    m_ScreenStack.push_back(screen->handle<UIScreen>());
}

void UIScreenManager::PopScreen() {
    if (m_ScreenStack.size() <= 1 || m_IsInTransition)
        return;
    // With the stack A, B the target is A; removing B leaves A on top, while activeScreen() is
    // still B and fades out.
    UIScreen* target = m_ScreenStack[m_ScreenStack.size() - 2].get();
    m_ScreenStack.pop_back();
    StartSwitch(activeScreen(), target, nullptr);
}

void UIScreenManager::ClearHistory(bool hard) {
    // Once the active screen is forgotten, the loop below switches it off along with the others.
    if (hard)
        m_ActiveScreen.reset();
    for (const engine::Handle<UIScreen>& h : m_Screens) {
        UIScreen* screen = h.get();
        if (screen == nullptr || screen == activeScreen())
            continue;
        screen->SetFocusRestoreElement(nullptr);
        screen->object().SetActive(false);
    }
    m_IsInTransition = false;
    m_Phase = Phase::Idle;
    m_ScreenStack.clear();
}

void UIScreenManager::Refresh() {
    if (m_IsInTransition || activeScreen() == nullptr)
        return;
    // Leaves and re-enters the same screen, so its reactions get the full exit and enter sequence,
    // and the focus recorded on leaving is restored.
    StartSwitch(activeScreen(), activeScreen(), nullptr);
}

void UIScreenManager::FocusControl(engine::SceneObject* control) {
    engine::EventSystem* events = Events();
    if (events == nullptr || events->alreadySelecting())
        return;
    if (control == nullptr) {
        events->SetSelected(nullptr);
        return;
    }
    auto* selectable = control->GetComponentInChildren<engine::Selectable>();
    // Skips an element that is already selected, so a control that reports each change does not
    // select itself again.
    if (selectable != nullptr && events->currentSelected() != &selectable->object())
        events->SetSelected(&selectable->object());
}

void UIScreenManager::SetTooltip(std::string_view text) {
    if (UITooltipBar* bar = m_Tooltip.get())
        bar->SetTooltip(text);
}

void UIScreenManager::SetKeyhelp(int mask) {
    if (UITooltipBar* bar = m_Tooltip.get())
        bar->SetKeyhelp(mask);
}

void UIScreenManager::SetTooltipVisible(bool visible) {
    if (UITooltipBar* bar = m_Tooltip.get())
        bar->SetVisible(visible);
}

void UIScreenManager::PlaySelectSound() {
    UIScreen* screen = activeScreen();
    if (screen == nullptr || screen->visibility() < 1)
        return;
    PlayCue(m_SelectCue);
    RumbleManager::PlayOneShot(m_SelectRumble.get(), {0, 0, 0});
}

void UIScreenManager::PlayChangeSound() {
    UIScreen* screen = activeScreen();
    if (screen == nullptr || screen->visibility() < 1)
        return;
    PlayCue(m_ChangeCue);
    RumbleManager::PlayOneShot(m_SelectRumble.get(), {0, 0, 0});
}

void UIScreenManager::FadeColor(engine::Graphic* target, engine::Color fromColor,
                                engine::Color toColor, float duration) {
    if (target == nullptr)
        return;
    if (duration < 0)
        duration = k_DefaultFadeDuration;
    // Keeps one job per graphic: a new fade replaces the running one and starts from the colour
    // now shown, ignoring fromColor, so the colour does not jump.
    for (std::size_t i = m_FadeJobs.size(); i-- > 0;)
        if (m_FadeJobs[i].target.get() == target) {
            m_FadeJobs[i] = FadeJob{target->handle<engine::Graphic>(), target->color, toColor,
                                    duration, duration};
            return;
        }
    m_FadeJobs.push_back(
        FadeJob{target->handle<engine::Graphic>(), fromColor, toColor, duration, duration});
}

void UIScreenManager::AdvanceFades(float unscaledDelta) {
    // Walks backwards, so erasing a job does not shift the ones still to be visited.
    for (std::size_t i = m_FadeJobs.size(); i-- > 0;) {
        FadeJob& job = m_FadeJobs[i];
        engine::Graphic* graphic = job.target.get();
        // Compares with < 0 rather than <= 0, so a fade of duration 0 still runs once and sets its
        // target colour.
        if (graphic == nullptr || job.remainingDuration < 0) {
            m_FadeJobs.erase(m_FadeJobs.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // The colour is taken before time is subtracted: with duration 0.5 and frames of 0.125, t
        // is 0, 0.25, 0.5 and 0.75, and in that fourth frame the rest reaches 0 and the target
        // colour is written.
        const float t = job.duration > 0
                            ? 1 - std::clamp(job.remainingDuration / job.duration, 0.0f, 1.0f)
                            : 1.0f;
        const auto mix = [t](float a, float b) { return a + (b - a) * t; };
        graphic->color = {
            mix(job.sourceColor.r, job.targetColor.r), mix(job.sourceColor.g, job.targetColor.g),
            mix(job.sourceColor.b, job.targetColor.b), mix(job.sourceColor.a, job.targetColor.a)};
        job.remainingDuration -= unscaledDelta;
        if (job.remainingDuration <= 0) {
            graphic->color = job.targetColor;
            job.remainingDuration = -1;  // removed next frame
        }
    }
}

void UIScreenManager::StartSwitch(UIScreen* from, UIScreen* to, EnterScreenCallback enterScreenCB) {
    m_IsInTransition = true;
    m_From = from ? from->handle<UIScreen>() : engine::Handle<UIScreen>{};
    m_To = to ? to->handle<UIScreen>() : engine::Handle<UIScreen>{};
    m_EnterScreenCB = std::move(enterScreenCB);
    m_FocusNextFrame = false;
    if (from != nullptr) {
        PlayCue(m_PopScreenCue);
        // Has to come before Focus(nullptr), or there would be no focused element left to
        // remember.
        from->SetFocusRestoreElement(FocusedObject());
        Focus(nullptr);
        from->SetInteractable(false);
        from->Broadcast([](AbstractUIEvent& e) { e.OnBeforeScreenExit(); });
        m_Phase = Phase::FadeOut;
        return;  // the fade starts next frame
    }
    m_Phase = Phase::Enter;
    // With no screen to leave, Enter runs inside this call, so the callback and
    // OnBeforeScreenEnter come before the caller has put the screen on the stack.
    Advance(0);
}

// Runs the switch up to its next one-frame wait.
void UIScreenManager::Advance(float unscaledDelta) {
    switch (m_Phase) {
        case Phase::Idle:
            return;
        case Phase::FadeOut: {
            UIScreen* from = m_From.get();
            if (from != nullptr && from->visibility() > 0) {
                from->SetVisibility(from->visibility() - k_FadeRate * unscaledDelta);
                return;
            }
            if (from != nullptr) {
                // Sent before the object is switched off, since Broadcast reaches active objects
                // only.
                from->Broadcast([](AbstractUIEvent& e) { e.OnScreenExit(); });
                from->object().SetActive(false);
            }
            m_Phase = Phase::Enter;
            return;
        }
        case Phase::Enter: {
            SetTooltip("");
            UIScreen* to = m_To.get();
            if (to == nullptr) {
                m_IsInTransition = false;
                m_Phase = Phase::Idle;
                return;
            }
            PlayCue(m_OpenScreenCue);
            m_ActiveScreen = to->handle<UIScreen>();
            SetKeyhelp(to->keyhelpMask());
            // Called when the screen is already the active one but before it is activated below,
            // so the callback can prepare it ahead of its reactions.
            if (EnterScreenCallback cb = std::move(m_EnterScreenCB))
                cb(to);
            to->SetVisibility(0);
            to->SetInteractable(false);
            to->object().SetActive(true);
            to->Broadcast([](AbstractUIEvent& e) { e.OnBeforeScreenEnter(); });
            // A screen with no predecessor appears almost at once. It starts at 0.99, not 1,
            // because FadeIn enables input and requests focus only in a step that begins below 1.
            to->SetVisibility(m_From ? 0.0f : 0.99f);
            m_Phase = Phase::FadeIn;
            return;
        }
        case Phase::FadeIn: {
            UIScreen* to = m_To.get();
            if (to == nullptr) {
                m_IsInTransition = false;
                m_Phase = Phase::Idle;
                return;
            }
            // Set in the step that made the screen interactable, so the focus follows one frame
            // later; a remembered element goes before the first one.
            if (m_FocusNextFrame) {
                m_FocusNextFrame = false;
                if (ensureFocusEnabled())
                    Focus(to->focusRestoreElement() ? to->focusRestoreElement()
                                                    : to->firstSelectedElement());
            }
            if (to->visibility() < 1) {
                to->SetVisibility(to->visibility() + k_FadeRate * unscaledDelta);
                // With steps of 0.1 the visibility goes 0.1, 0.2, 0.3, so input opens at 0.3, well
                // before the fade ends.
                if (to->visibility() > 0.25f && !to->interactable()) {
                    to->SetInteractable(true);
                    m_FocusNextFrame = true;
                }
                return;
            }
            to->Broadcast([](AbstractUIEvent& e) { e.OnScreenEnter(); });
            // The transition flag stays set for one more frame, so a switch requested from
            // OnScreenEnter is dropped.
            m_Phase = Phase::Entered;
            return;
        }
        case Phase::Entered:
            m_IsInTransition = false;
            m_Phase = Phase::Idle;
            return;
    }
}

void UIScreenManager::Update() {
    const float dt = UnscaledDelta();
    Advance(dt);

    UIScreen* screen = activeScreen();
    engine::SceneObject* focused = FocusedObject();
    // A focus change seen between 0.5 and full visibility is recorded here but stays silent, as
    // PlaySelectSound wants 1. Losing the focus is recorded too, so selecting the same element
    // again sounds again.
    if (screen != nullptr && screen->interactable() && screen->visibility() >= 0.5f &&
        Events() != nullptr && focused != m_LastSelectedObject.get()) {
        m_LastSelectedObject = focused ? focused->handle() : engine::Handle<engine::SceneObject>{};
        if (focused != nullptr)
            PlaySelectSound();
    }

    const GamePad::Results& pad = GamePad::results();
    // Nothing is focused on a fully shown screen: the first pad input brings the focus back to its
    // first element.
    if (screen != nullptr && screen->visibility() >= 1 && focused == nullptr &&
        ensureFocusEnabled() &&
        (glm::length(pad.menuAnalogStick) > 0.5f || pad.menuSubmit.click || pad.menuPause.click ||
         pad.menuLeft.click || pad.menuRight.click || pad.menuUp.click || pad.menuDown.click))
        Focus(screen->firstSelectedElement());

    // The last screen on the stack cannot be cancelled away.
    if (pad.menuCancel.click && m_ScreenStack.size() > 1)
        PopScreen();

    AdvanceFades(dt);
}

}  // namespace framework

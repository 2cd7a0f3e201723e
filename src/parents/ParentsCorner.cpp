/*
 * Runs the parents' panel from its buttons to the stored settings. Start connects the buttons and
 * hides the panel and the question; Update then keeps their visibility in step with the menu each
 * frame. A setting's handler edits the shared settings in ParentSettingsStore and ends in Changed,
 * which saves, redraws the labels and traces. Volumes and calm mode are not applied by the
 * handlers: Update hands them to calm_. The flag readingLegalTexts_ links ShowLegalTexts, which
 * hides the panel, with Update, which brings it back.
 */
#include "parents/ParentsCorner.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/Minigames.h"
#include "core/MinigameSwitcher.h"
#include "crosspromo/Options.h"
#include "loca/LocaManager.h"
#include "parents/FreshStart.h"
#include "parents/ParentSettingsStore.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Strings.h"
#include "platform/Trace.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "sharing/ExtraInfoModule.h"

namespace game {

namespace {

ParentSettingsStore& Store() {
    return engine::Engine::Current().Service<ParentSettingsStore>();
}

std::string Percent(float volume) {
    return std::to_string(static_cast<int>(std::lround(volume * 100))) + "%";
}

// Empty without a LocaManager; NextLanguage then always ends on the device's language.
std::vector<std::string> Languages() {
    if (const LocaManager* loca = LocaManager::instance())
        return loca->supportedLocales;
    return {};
}

}  // namespace

void ParentsCorner::Start() {
    if (engine::SceneObject* button = cornerButton.get())
        if (auto* b = button->GetComponent<engine::Button>())
            b->onClick.AddListener([this] {
                // The gate is looked up at the click, and the panel opens only from the gate's
                // callback.
                if (gate)
                    gate->ShowFor([this] { OpenPanel(); });
            });
    if (engine::SceneObject* button = tomorrowButton.get())
        if (auto* b = button->GetComponent<engine::Button>())
            b->onClick.AddListener([this] {
                // The gate is shown only when there is a bedtime to lift, so nobody has to pass it
                // for nothing.
                if (gate && bedtime)
                    gate->ShowFor([this] { bedtime->LiftForToday(); });
            });
    // The paths are relative to the panel and must match the object names there. Wire logs a
    // missing one and the remaining buttons still work.
    Wire("Box/Limit", [this] { NextLimit(); });
    Wire("Box/SoundDown", [this] { ChangeSound(-ParentSettings::kVolumeStep); });
    Wire("Box/SoundUp", [this] { ChangeSound(ParentSettings::kVolumeStep); });
    Wire("Box/MusicDown", [this] { ChangeMusic(-ParentSettings::kVolumeStep); });
    Wire("Box/MusicUp", [this] { ChangeMusic(ParentSettings::kVolumeStep); });
    Wire("Box/Language", [this] { NextLanguage(); });
    Wire("Box/Calm", [this] { ToggleCalm(); });
    Wire("Box/Legal", [this] { ShowLegalTexts(); });
    Wire("Box/StartAgain", [this] { AskStartAgain(); });
    Wire("Box/Close", [this] { ClosePanel(); });
    // These buttons lie below confirm, not below the panel, so Wire cannot find them.
    if (engine::SceneObject* question = confirm.get()) {
        if (engine::SceneObject* yes = question->FindChild("Box/Yes"))
            if (auto* b = yes->GetComponent<engine::Button>())
                b->onClick.AddListener([this] { StartAgain(); });
        if (engine::SceneObject* no = question->FindChild("Box/No"))
            if (auto* b = no->GetComponent<engine::Button>())
                b->onClick.AddListener([this] {
                    if (engine::SceneObject* q = confirm.get())
                        q->SetActive(false);
                });
        question->SetActive(false);
    }
    // A language the parent chose wins over the device's; "the device's" leaves the start as it is.
    ApplyLanguage(false);
    if (engine::SceneObject* p = panel.get())
        p->SetActive(false);
    // Comes after ApplyLanguage, so that the labels are fetched in the chosen language.
    Refresh();
}

void ParentsCorner::Update() {
    const ParentSettings& s = Store().settings();
    // Passed on every frame, so a handler only has to change the settings for the next update to
    // pick them up.
    calm_.Apply(s.calmMode, s.soundVolume, s.musicVolume);
    // The corner's button belongs to the dog selection, the main menu.
    MinigameSwitcher& switcher = engine::Engine::Current().Service<MinigameSwitcher>();
    // While a level load is being waited for, the ID alone does not count as being on the menu.
    const bool onMenu =
        switcher.minigameID() == Minigames::MinigameDogSelection && !switcher.waitForLoadLevel();
    // Hidden while the legal texts lie over the menu, where it would stand above their shade.
    const bool buttonShown = onMenu && !readingLegalTexts_;
    if (engine::SceneObject* button = cornerButton.get())
        if (button->activeSelf() != buttonShown)
            button->SetActive(buttonShown);
    // Reading ends when the texts are closed or the menu is left. The flag is cleared in both
    // cases, but the panel comes back only on the menu.
    if (readingLegalTexts_ && (!onMenu || !LegalTextsOpen())) {
        readingLegalTexts_ = false;
        if (onMenu)
            if (engine::SceneObject* p = panel.get())
                p->SetActive(true);
    }
    // Leaving the menu closes the panel together with its question. The activeSelf check keeps
    // ClosePanel from tracing "closed" again on every frame.
    if (!onMenu)
        if (engine::SceneObject* p = panel.get(); p && p->activeSelf())
            ClosePanel();
}

// An empty std::function would throw when called, so it is never attached.
void ParentsCorner::Wire(std::string_view path, std::function<void()> action) {
    if (!action)
        return;
    engine::SceneObject* p = panel.get();
    engine::SceneObject* child = p ? p->FindChild(path) : nullptr;
    auto* button = child ? child->GetComponent<engine::Button>() : nullptr;
    if (!button) {
        engine::Log::Error(engine::Concat({"ParentsCorner: the panel has no button ", path}));
        return;
    }
    button->onClick.AddListener(std::move(action));
}

// Unlike Wire, passes over a missing panel, child or text without a log line, so a panel may leave
// out a label.
void ParentsCorner::SetLabel(std::string_view path, const std::string& text) {
    engine::SceneObject* p = panel.get();
    engine::SceneObject* child = p ? p->FindChild(path) : nullptr;
    if (auto* label = child ? child->GetComponent<engine::Text>() : nullptr)
        label->SetText(text);
}

void ParentsCorner::Refresh() {
    const ParentSettings& s = Store().settings();
    SetLabel("Box/Title", LocaManager::GetString("PARENTS_TITLE"));
    SetLabel("Box/LimitName", LocaManager::GetString("PARENTS_LIMIT"));
    // A limit of 0 reads as off; 15 reads as "15 " followed by the PARENTS_MINUTES text.
    SetLabel("Box/Limit/Label", s.dailyLimitMinutes == 0
                                    ? LocaManager::GetString("PARENTS_OFF")
                                    : std::to_string(s.dailyLimitMinutes) + " " +
                                          LocaManager::GetString("PARENTS_MINUTES"));
    SetLabel("Box/SoundName", LocaManager::GetString("PARENTS_SOUNDS"));
    SetLabel("Box/SoundValue", Percent(s.soundVolume));
    SetLabel("Box/MusicName", LocaManager::GetString("PARENTS_MUSIC"));
    SetLabel("Box/MusicValue", Percent(s.musicVolume));
    SetLabel("Box/LanguageName", LocaManager::GetString("PARENTS_LANGUAGE"));
    // The locale becomes part of the key, so "de" looks up LANGUAGE_de.
    SetLabel("Box/Language/Label", s.language.empty()
                                       ? LocaManager::GetString("PARENTS_DEVICE_LANGUAGE")
                                       : LocaManager::GetString("LANGUAGE_" + s.language));
    SetLabel("Box/CalmName", LocaManager::GetString("PARENTS_CALM"));
    SetLabel("Box/Calm/Label", LocaManager::GetString(s.calmMode ? "PARENTS_ON" : "PARENTS_OFF"));
    SetLabel("Box/Legal/Label", LocaManager::GetString("PARENTS_LEGAL"));
    SetLabel("Box/StartAgain/Label", LocaManager::GetString("PARENTS_START_AGAIN"));
    if (engine::SceneObject* question = confirm.get()) {
        // The same lookup as SetLabel, but below the question instead of the panel.
        auto set = [question](std::string_view path, const std::string& text) {
            engine::SceneObject* child = question->FindChild(path);
            if (auto* label = child ? child->GetComponent<engine::Text>() : nullptr)
                label->SetText(text);
        };
        set("Box/Question", LocaManager::GetString("PARENTS_START_AGAIN_QUESTION"));
        set("Box/Yes/Label", LocaManager::GetString("PARENTS_START_AGAIN_YES"));
        set("Box/No/Label", LocaManager::GetString("BUTTON_BACK"));
    }
}

// The setting must already be changed when this is called, because Save writes what the store
// holds now; the two arguments only go to the trace. If saving fails, the store logs it and the
// new value stays in memory and on the labels.
void ParentsCorner::Changed(std::string_view setting, const std::string& value) {
    Store().Save();
    Refresh();
    engine::Trace::Event("parents", {{"setting", setting}, {"value", value}});
}

// The legal texts count as open because the panel is hidden while they are read. The gate counts
// whichever button raised it, so also when it guards the bedtime screen.
bool ParentsCorner::IsOpen() const {
    const engine::SceneObject* p = panel.get();
    const engine::SceneObject* question = confirm.get();
    return (p && p->activeSelf()) || (question && question->activeSelf()) ||
           (gate && gate->IsActive()) || readingLegalTexts_;
}

void ParentsCorner::OpenPanel() {
    if (engine::SceneObject* p = panel.get())
        p->SetActive(true);
    // Redrawn at each opening, so that settings changed since the last time show up.
    Refresh();
    engine::Trace::Event("parents", {{"panel", "open"}});
}

// The question has its own reference and is hidden separately; left active, it would keep IsOpen
// true.
void ParentsCorner::ClosePanel() {
    if (engine::SceneObject* question = confirm.get())
        question->SetActive(false);
    if (engine::SceneObject* p = panel.get())
        p->SetActive(false);
    engine::Trace::Event("parents", {{"panel", "closed"}});
}

// Steps through kLimitChoices and wraps around: 45, 60, then 0 for off.
void ParentsCorner::NextLimit() {
    ParentSettings& s = Store().settings();
    s.dailyLimitMinutes = ParentSettings::NextLimit(s.dailyLimitMinutes);
    Changed("limit", std::to_string(s.dailyLimitMinutes));
}

void ParentsCorner::ChangeSound(float step) {
    ParentSettings& s = Store().settings();
    // The clamp holds the volume at the ends: 0.25 goes down to 0, and a further step down stays
    // at 0.
    s.soundVolume = std::clamp(s.soundVolume + step, 0.0f, 1.0f);
    Changed("sound", Percent(s.soundVolume));
}

void ParentsCorner::ChangeMusic(float step) {
    ParentSettings& s = Store().settings();
    s.musicVolume = std::clamp(s.musicVolume + step, 0.0f, 1.0f);
    Changed("music", Percent(s.musicVolume));
}

// Cycles from the device's language through the supported locales and back. With "en" and "de" the
// stored value goes from empty to "en", to "de" and to empty again.
void ParentsCorner::NextLanguage() {
    ParentSettings& s = Store().settings();
    const std::vector<std::string> languages = Languages();
    auto at = std::find(languages.begin(), languages.end(), s.language);
    if (s.language.empty())
        s.language = languages.empty() ? "" : languages.front();
    else if (at == languages.end() || at + 1 == languages.end())
        s.language.clear();
    else
        s.language = *(at + 1);
    // Comes before Changed, whose Refresh then reads the labels in the new language. Passing true
    // makes an emptied choice really switch back to the device's language.
    ApplyLanguage(true);
    Changed("language", s.language.empty() ? "device" : s.language);
}

void ParentsCorner::ApplyLanguage(bool orDevice) {
    const ParentSettings& s = Store().settings();
    std::string wanted = s.language;
    if (wanted.empty() && orDevice)
        wanted = LocaManager::GetSystemLanguage();
    // Last resort when the system names no language either.
    if (wanted.empty() && orDevice)
        wanted = "en";
    if (LocaManager* loca = LocaManager::instance();
        loca && !wanted.empty() && wanted != loca->locale)
        loca->SetLocale(wanted);
    // Done even when the locale stays the same, since Start relies on it to give the gate its
    // texts. It must follow SetLocale, or the gate would keep the previous language.
    if (gate) {
        CrossPromo::Options texts;
        texts.textParentPopup = LocaManager::GetString("PARENTAL_INFO");
        texts.textParentButton = LocaManager::GetString("PARENTAL_CONFIRM");
        gate->Init(texts);
    }
}

void ParentsCorner::ToggleCalm() {
    ParentSettings& s = Store().settings();
    // Only the flag flips here; the next Update passes it to calm_.
    s.calmMode = !s.calmMode;
    Changed("calm", s.calmMode ? "on" : "off");
}

void ParentsCorner::ShowLegalTexts() {
    // Checked before the panel is hidden, so that without the module the panel simply stays.
    ExtraInfoModule* info = ExtraInfoModule::Instance();
    if (!info)
        return;
    // The legal texts lie below the corner; it steps aside and comes back when they close.
    if (engine::SceneObject* p = panel.get())
        p->SetActive(false);
    info->ShowExtraInfoPanel();
    // From here Update watches LegalTextsOpen. One of the two text panels must be active by the
    // next Update, or the settings return at once.
    readingLegalTexts_ = true;
}

// Either panel is enough, so moving between them keeps the settings hidden as long as one is
// active at each Update.
bool ParentsCorner::LegalTextsOpen() {
    const ExtraInfoModule* info = ExtraInfoModule::Instance();
    if (!info)
        return false;
    const engine::SceneObject* buttons = info->extraInfoPanel();
    const engine::SceneObject* text = info->showInfoPanel();
    return (buttons && buttons->activeSelf()) || (text && text->activeSelf());
}

// Only shows the question; starting again waits for its Box/Yes button.
void ParentsCorner::AskStartAgain() {
    if (engine::SceneObject* question = confirm.get())
        question->SetActive(true);
    engine::Trace::Event("parents", {{"panel", "startagain"}});
}

void ParentsCorner::StartAgain() {
    engine::Result<std::filesystem::path> started = FreshStart::Begin(engine::Engine::Current());
    // A failure is logged and closes the question, which leaves the panel as it was for another
    // try. On success this method changes nothing on screen itself.
    if (!started) {
        engine::Log::Error(engine::Concat({"Starting again failed: ", started.error().message}));
        if (engine::SceneObject* question = confirm.get())
            question->SetActive(false);
    }
}

}  // namespace game

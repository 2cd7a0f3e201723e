/*
 * Runs a panel of buttons and a text view that shows the privacy text chosen with one of them.
 * Awake finds both panels by name and wires the buttons. OpenShowInfoPanel then loads a text and
 * swaps the button panel for the view, and CloseShowInfoPanel swaps them back. The object is kept
 * across scene loads, and ShowFor switches its children on or off to suit the scene.
 */
#include "sharing/ExtraInfoModule.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/SingleInstance.h"
#include "platform/Trace.h"
#include "platform/ui/Button.h"
#include "sharing/TextWrap.h"

namespace game {

namespace {

// Each name is both an object below ExtraInfoPanel and a key of ResourceFor, so a new button needs
// an entry in both places.
constexpr std::string_view kButtons[] = {"btnPermissionList", "btnPersonalInfo", "btnInfoList"};

// Roughly how tall a wrapped text is in the view (the font's line distance is about one and a
// half times its size), so that the scroll view can reach its end: the text element does not
// measure itself.
float TextHeight(std::string_view text, int fontSize) {
    const float lines = 1.0f + static_cast<float>(std::count(text.begin(), text.end(), '\n'));
    // Two lines at font size 20 give 2 * 20 * 1.5 + 20 = 80; the added font size leaves some room
    // at the end.
    return lines * fontSize * 1.5f + fontSize;
}

// The first object below `root` with this name, at any depth.
engine::SceneObject* FindBelow(const engine::SceneObject& root, std::string_view name) {
    for (engine::SceneObject* child : root.children()) {
        if (child->name() == name)
            return child;
        if (engine::SceneObject* found = FindBelow(*child, name))
            return found;
    }
    return nullptr;
}

}  // namespace

ExtraInfoModule* ExtraInfoModule::Instance() {
    return engine::SingleInstance<ExtraInfoModule>::Find();
}

// An unknown button name gives an empty view, which OpenShowInfoPanel treats as a text that was
// not found.
std::string_view ExtraInfoModule::ResourceFor(std::string_view buttonName) {
    if (buttonName == "btnPermissionList")
        return "隐私政策清单文本/权限清单";
    if (buttonName == "btnPersonalInfo")
        return "隐私政策清单文本/个人信息收集";
    if (buttonName == "btnInfoList")
        return "隐私政策清单文本/第三方共享个人信息清单";
    return {};
}

void ExtraInfoModule::Awake() {
    if (!engine::SingleInstance<ExtraInfoModule>::Of(engine::Engine::Current()).Claim(*this)) {
        // Destroys the whole object and not just the component, because the panels below it would
        // otherwise exist twice.
        world().Destroy(object());
        return;
    }
    object().SetKeepOnLoad(true);
    extraInfoPanel_ = {};
    showInfoPanel_ = {};
    if (engine::SceneObject* panel = FindBelow(object(), "ExtraInfoPanel"))
        extraInfoPanel_ = panel->handle();
    if (engine::SceneObject* view = FindBelow(object(), "ShowInfoPanel"))
        showInfoPanel_ = view->handle();
    // The lambda keeps only a string_view of the name; that stays valid because kButtons refers to
    // string literals.
    if (engine::SceneObject* panel = extraInfoPanel_.get())
        for (std::string_view name : kButtons)
            Wire(FindBelow(*panel, name), [this, name] { OpenShowInfoPanel(name); });
    Wire(btnCloseExtraInfoPanel.get(), [this] { CloseExtraInfoPanel(); });
    Wire(btnCloseShowInfoPanel.get(), [this] { CloseShowInfoPanel(); });
    Wire(btnShowExtraInfoPanel.get(), [this] { ShowExtraInfoPanel(); });
}

void ExtraInfoModule::Start() {
    // Handles the scene that is already active when the component starts; later ones arrive
    // through OnSceneLoaded.
    if (Instance() == this)
        ShowFor(engine::Engine::Current().scenes().activeSceneName());
}

void ExtraInfoModule::OnSceneLoaded(const engine::SceneInfo& scene, engine::LoadSceneMode mode) {
    // Only a scene loaded in Single mode decides about the panels; one loaded in another mode
    // leaves them as they are.
    if (mode == engine::LoadSceneMode::Single && Instance() == this)
        ShowFor(scene.name);
}

bool ExtraInfoModule::ShownIn(std::string_view sceneName) const {
    return shownInScenes.empty() ||
           std::find(shownInScenes.begin(), shownInScenes.end(), sceneName) != shownInScenes.end();
}

void ExtraInfoModule::ShowFor(std::string_view sceneName) {
    const bool shown = ShownIn(sceneName);
    if (!shown) {
        // Leaving the scene closes whatever was open, so that it does not greet the player
        // when the panel comes back.
        if (engine::SceneObject* view = showInfoPanel_.get(); view && view->activeSelf())
            CloseShowInfoPanel();
        // Has to come after CloseShowInfoPanel, which opens the button panel again on its way out.
        CloseExtraInfoPanel();
    }
    // The children are switched and not the object itself, so this component's own object stays
    // active while nothing is shown.
    for (engine::SceneObject* child : object().children())
        child->SetActive(shown);
    // Several scenes in a row with the same result produce one event, not one each.
    if (shownNow_ == shown)
        return;
    shownNow_ = shown;
    engine::Trace::Event("extrainfo",
                         {{"panel", shown ? "button" : "hidden"}, {"scene", sceneName}});
}

void ExtraInfoModule::Wire(engine::SceneObject* button, std::function<void()> action) {
    // A button that is absent or has no Button component is passed over, so the panels work with
    // only some of them present.
    auto* clickable = button ? button->GetComponent<engine::Button>() : nullptr;
    if (clickable)
        clickable->onClick.AddListener(std::move(action));
}

void ExtraInfoModule::ShowExtraInfoPanel() {
    if (engine::SceneObject* panel = extraInfoPanel_.get()) {
        panel->SetActive(true);
        engine::Trace::Event("extrainfo", {{"panel", "buttons"}});
    }
}

void ExtraInfoModule::CloseExtraInfoPanel() {
    if (engine::SceneObject* panel = extraInfoPanel_.get())
        panel->SetActive(false);
}

void ExtraInfoModule::OpenShowInfoPanel(std::string_view buttonName) {
    const std::string_view resource = ResourceFor(buttonName);
    // Both failure branches only log, so the panels are swapped below even when no text could be
    // set.
    if (resource.empty()) {
        engine::Log::Error("未找到文本");
    } else if (engine::ReadResult text =
                   engine::Engine::Current().device().LoadTextResource(resource)) {
        SetContentString(text.data);
        engine::Trace::Event("extrainfo", {{"panel", "text"},
                                           {"resource", resource},
                                           {"bytes", static_cast<std::int64_t>(text.data.size())}});
    } else {
        engine::Log::Error("未找到文本: " + std::string(resource) + ": " + text.error);
    }
    CloseExtraInfoPanel();
    if (engine::SceneObject* view = showInfoPanel_.get())
        view->SetActive(true);
}

void ExtraInfoModule::CloseShowInfoPanel() {
    if (sbContentScrollbar) {
        sbContentScrollbar->SetValue(1);
        sbContentScrollbar->SetSize(1);
    }
    // Empties the text while the view is still active, then brings back the button panel before
    // the view is hidden.
    SetContentString({});
    ShowExtraInfoPanel();
    if (engine::SceneObject* view = showInfoPanel_.get())
        view->SetActive(false);
}

void ExtraInfoModule::SetContentString(std::string_view content) {
    if (!txtContent)
        return;
    auto* rect = txtContent->GetComponent<engine::RectTransform>();
    // Dividing by the canvas scale turns the width into the units of the font size: 600 at scale
    // 1.5 gives 400. The lower bound of 0.01 prevents a division by zero. Without a rect the width
    // is 0 and nothing is wrapped; at font size 20 wrapping needs a width above 80.
    const float width =
        rect ? rect->canvasRect().width / std::max(0.01f, rect->canvasScale()) : 0.0f;
    // A view not laid out yet has no width to wrap to; the text then stays as it is.
    std::string shown = width > 4.0f * txtContent->fontSize
                            ? WrapToWidth(content, width, txtContent->fontSize)
                            : std::string(content);
    // TextHeight counts line breaks, so it needs the wrapped text, and it must run before that
    // text is moved into the element.
    if (rect)
        rect->sizeDelta.y = TextHeight(shown, txtContent->fontSize);
    txtContent->SetText(std::move(shown));
}

}  // namespace game

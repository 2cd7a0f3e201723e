#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Receivers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"

namespace game {

// The parents' information panel: three buttons open the three legal texts shipped with the
// game (permissions, personal information collected, personal information shared with third
// parties) in a scrolling text view. One per engine; it is kept across scene loads. With
// `shownInScenes` set, its screen furniture is there only in those scenes (closed elsewhere).
class ExtraInfoModule : public engine::Component, public engine::SceneLoadedReceiver {
    ENGINE_COMPONENT(ExtraInfoModule)
  public:
    engine::ComponentRef<engine::Text> txtContent;
    engine::ComponentRef<engine::Scrollbar> sbContentScrollbar;
    engine::ObjectRef btnCloseExtraInfoPanel;
    engine::ObjectRef btnCloseShowInfoPanel;
    engine::ObjectRef btnShowExtraInfoPanel;  // optional: opens the button panel
    std::vector<std::string> shownInScenes;   // empty: shown everywhere

    template <class V>
    void Fields(V& v) {
        v("txtContent", txtContent);
        v("sbContentScrollbar", sbContentScrollbar);
        v("btnCloseExtraInfoPanel", btnCloseExtraInfoPanel);
        v("btnCloseShowInfoPanel", btnCloseShowInfoPanel);
        v("btnShowExtraInfoPanel", btnShowExtraInfoPanel);
        v("shownInScenes", shownInScenes);
    }

    static ExtraInfoModule* Instance();
    // The text resource a button of the panel opens; empty for any other name.
    static std::string_view ResourceFor(std::string_view buttonName);

    void ShowExtraInfoPanel();
    void CloseExtraInfoPanel();
    void OpenShowInfoPanel(std::string_view buttonName);
    void CloseShowInfoPanel();
    void SetContentString(std::string_view content);

    engine::SceneObject* extraInfoPanel() const { return extraInfoPanel_.get(); }
    engine::SceneObject* showInfoPanel() const { return showInfoPanel_.get(); }
    // Whether the panel's furniture is there in this scene.
    bool ShownIn(std::string_view sceneName) const;

    void OnSceneLoaded(const engine::SceneInfo& scene, engine::LoadSceneMode mode) override;

  protected:
    void Awake() override;
    void Start() override;

  private:
    void ShowFor(std::string_view sceneName);
    void Wire(engine::SceneObject* button, std::function<void()> action);

    engine::Handle<engine::SceneObject> extraInfoPanel_;
    engine::Handle<engine::SceneObject> showInfoPanel_;
    std::optional<bool> shownNow_;  // what the last scene showed, for the trace
};

}  // namespace game

#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"

namespace game {

// The parents' information panel: three buttons open the three legal texts shipped with the
// game (permissions, personal information collected, personal information shared with third
// parties) in a scrolling text view. One per engine; it is kept across scene loads.
class ExtraInfoModule : public engine::Component {
    ENGINE_COMPONENT(ExtraInfoModule)
  public:
    engine::ComponentRef<engine::Text> txtContent;
    engine::ComponentRef<engine::Scrollbar> sbContentScrollbar;
    engine::ObjectRef btnCloseExtraInfoPanel;
    engine::ObjectRef btnCloseShowInfoPanel;
    engine::ObjectRef btnShowExtraInfoPanel;  // optional: opens the button panel

    template <class V>
    void Fields(V& v) {
        v("txtContent", txtContent);
        v("sbContentScrollbar", sbContentScrollbar);
        v("btnCloseExtraInfoPanel", btnCloseExtraInfoPanel);
        v("btnCloseShowInfoPanel", btnCloseShowInfoPanel);
        v("btnShowExtraInfoPanel", btnShowExtraInfoPanel);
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

  protected:
    void Awake() override;

  private:
    void Wire(engine::SceneObject* button, std::function<void()> action);

    engine::Handle<engine::SceneObject> extraInfoPanel_;
    engine::Handle<engine::SceneObject> showInfoPanel_;
};

}  // namespace game

#pragma once

#include <string>
#include <string_view>

#include "platform/Component.h"

namespace game {

// Puts the localized text of `textID` into the text label (TextTarget) on its object when it is
// created; SetDisplay shows another key's text.
class GetLocaText : public engine::Component {
    ENGINE_COMPONENT(GetLocaText)
  public:
    std::string textID;

    template <class V>
    void Fields(V& v) {
        v("textID", textID);
    }

    void SetDisplay(std::string_view locaTextID);
    // The text last given to the label.
    const std::string& text() const { return text_; }

  protected:
    void Awake() override;

  private:
    void Show(std::string_view id);

    std::string text_;
};

}  // namespace game

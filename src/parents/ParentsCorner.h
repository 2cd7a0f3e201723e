#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "crosspromo/CrossPromoPopup.h"
#include "parents/Bedtime.h"
#include "parents/CalmMode.h"
#include "platform/Component.h"
#include "platform/Reflection.h"

namespace engine {
class SceneObject;
}

namespace game {

// The parents' corner: a button on the dog selection opens, through the parent gate, a panel
// with the daily play limit, the sound and music volumes, the language, calm mode, the legal
// texts and "start again" (behind a second question). Every change is written to the
// preferences at once. The same gate in front of the bedtime screen lifts the limit for today.
class ParentsCorner : public engine::Component {
    ENGINE_COMPONENT(ParentsCorner)
  public:
    engine::ObjectRef cornerButton;
    engine::ObjectRef panel;    // the settings; its buttons are found by name below it
    engine::ObjectRef confirm;  // the second question before starting again
    engine::ObjectRef tomorrowButton;
    engine::ComponentRef<CrossPromo::CrossPromoPopup> gate;
    engine::ComponentRef<Bedtime> bedtime;

    template <class V>
    void Fields(V& v) {
        v("cornerButton", cornerButton);
        v("panel", panel);
        v("confirm", confirm);
        v("tomorrowButton", tomorrowButton);
        v("gate", gate);
        v("bedtime", bedtime);
    }

    // The panel, its question or the gate is on screen.
    bool IsOpen() const;

    void OpenPanel();
    void ClosePanel();
    void NextLimit();
    void ChangeSound(float step);
    void ChangeMusic(float step);
    void NextLanguage();
    void ToggleCalm();
    void ShowLegalTexts();
    void AskStartAgain();
    void StartAgain();

  protected:
    void Start() override;
    void Update() override;

  private:
    void Wire(std::string_view path, std::function<void()> action);
    void SetLabel(std::string_view path, const std::string& text);
    void Refresh();
    void Changed(std::string_view setting, const std::string& value);
    // Sets the chosen language; with `orDevice`, the device's when none is chosen.
    void ApplyLanguage(bool orDevice);

    static bool LegalTextsOpen();

    CalmMode calm_;
    bool readingLegalTexts_ = false;
};

}  // namespace game

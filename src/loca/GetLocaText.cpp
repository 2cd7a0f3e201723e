/*
 * Creation and SetDisplay both go through Show, which looks the key up once, so a later change of
 * locale reaches the label only with another SetDisplay.
 */
#include "loca/GetLocaText.h"

#include "loca/LocaManager.h"
#include "loca/TextTarget.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"

namespace game {

void GetLocaText::Awake() {
    Show(textID);
}

void GetLocaText::SetDisplay(std::string_view locaTextID) {
    Show(locaTextID);
}

void GetLocaText::Show(std::string_view id) {
    text_ = LocaManager::GetString(id);
    if (TextTarget* label = GetComponent<TextTarget>())
        label->SetText(text_);
    else
        engine::Log::Warning("GetLocaText on '" + object().name() + "' has no text label");
}

}  // namespace game

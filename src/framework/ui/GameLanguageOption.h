#pragma once

// Lets an option control on the same object choose the game language among the available
// entries of a language configuration; the control shows each entry's display name.
//
//   {"type": "GameLanguageOption", "m_Config": "data/text/demo/languages.json"}

#include <vector>

#include "framework/text/LanguageConfig.h"
#include "platform/Component.h"
#include "platform/DataAsset.h"

namespace framework {

class UIOptionControl;

class GameLanguageOption : public engine::Component {
    ENGINE_COMPONENT(GameLanguageOption)
  public:
    engine::AssetRef<LanguageConfig> m_Config;

    template <class V>
    void Fields(V& v) {
        v("m_Config", m_Config);
    }

  protected:
    void Awake() override;

  private:
    void Apply(const UIOptionControl& control) const;
    // Fills the control's values with the entries' names in the game language.
    void FillNames(UIOptionControl& control) const;
};

}  // namespace framework

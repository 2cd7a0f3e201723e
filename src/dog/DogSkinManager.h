#pragma once

#include <string_view>
#include <vector>

#include "dog/DogSkin.h"
#include "platform/Component.h"

namespace game {

// The breeds on offer and the one the player chose last (preference "DogSkin").
class DogSkinManager : public engine::Component {
    ENGINE_COMPONENT(DogSkinManager)
  public:
    static constexpr std::string_view kPreferenceKey = "DogSkin";

    DogSkin defaultSkin;
    std::vector<DogSkin> availableSkins;  // in display order

    template <class V>
    void Fields(V& v) {
        v("defaultSkin", defaultSkin);
        v("availableSkins", availableSkins);
    }

    // The manager of the current engine (the first one made; later ones remove themselves).
    static DogSkinManager* instance();

    const DogSkin& GetLastSavedSkin() const;
    // The default breed (with a log line) for an id no available breed has.
    const DogSkin& GetSkinForID(std::string_view id) const;
    void SaveSkin(const DogSkin& skin) const;

  protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game

#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/DecoRoom.h"
#include "items/DecorationReceivers.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Reflection.h"
#include "seasons/UserDecoChoices.h"

namespace game {

class IMinigame;
class UserDecoObject;

// The player's decoration of the rooms: which decoration item each decoratable object shows (its
// savegame line), the decoratable objects of the loaded scenes, and decoration mode. One per
// engine, on the persistent game-logic object beside an audio source; the inventory panel hands
// it the decorations dropped into the room.
class UserDecoManager : public engine::Component, public DecorationPlacer {
    ENGINE_COMPONENT(UserDecoManager)
  public:
    engine::AssetPath wrongItemSound;

    template <class V>
    void Fields(V& v) {
        v("wrongItemSound", wrongItemSound);
    }

    static UserDecoManager* instance();

    void SetRoom(DecoRoom room) { actRoom_ = room; }
    DecoRoom actRoom() const { return actRoom_; }
    // Whether the player owns a decoration for this room.
    bool IsDecoModeAllowed() const;
    // Hides the puppy during decoration mode. The caller that ends the mode saves the game.
    void SetDecoMode(bool decoMode);
    bool decoMode() const { return decoMode_; }
    bool IsItemUsable(const InteractionItem& item) const;
    // A decoration dropped into the room goes to the first object of the room that takes it.
    void OnSetItem(const InteractionItem& item) override;
    // A decoratable object of the loaded scene; it shows the decoration stored for it at once.
    void AddObject(UserDecoObject& object);
    void Reset();

    const UserDecoChoices& choices() const { return choices_; }

    std::string GetSaveData() const { return choices_.Line(); }
    bool SetSaveData(int, std::string_view in, std::string&) {
        choices_.Read(in);
        return true;
    }

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    std::array<std::vector<engine::Handle<UserDecoObject>>, kNumDecoRooms> objects_;
    UserDecoChoices choices_;
    DecoRoom actRoom_ = DecoRoom::undef;
    engine::Handle<IMinigame> activeMinigame_;
    bool decoMode_ = false;
};

}  // namespace game

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/GameTime.h"
#include "gui/FocusReceiver.h"
#include "platform/Component.h"
#include "platform/Gestures.h"
#include "platform/Handle.h"
#include "platform/Reflection.h"
#include "platform/render/Layers.h"
#include "seasons/ChristmasGifts.h"
#include "seasons/SpecialGiftType.h"

namespace game {

class SpecialGift;

// The seasonal gifts: their authored contents, which of them the player opened this season year
// (its savegame line), the gift objects of the loaded scene, and opening one with a tap. One per
// engine, on the persistent game-logic object beside a tap recognizer and an audio source.
class SpecialGiftManager : public engine::Component,
                           public FocusReceiver,
                           public engine::TapListener {
    ENGINE_COMPONENT(SpecialGiftManager)
  public:
    std::vector<ChristmasGifts> christmasGifts;
    std::vector<SpecialGiftInfo> easterGifts;
    int giftLayer = engine::LayerBit(9);  // layer mask of the gifts' colliders

    template <class V>
    void Fields(V& v) {
        v("christmasGifts", christmasGifts);
        v("easterGifts", easterGifts);
        v("giftLayer", giftLayer);
    }

    static SpecialGiftManager* instance();

    // A gift object of the loaded scene; it shows its state at once. Gifts of type undef are
    // ignored.
    void Add(SpecialGift& gift);
    SpecialGiftState CheckState(const SpecialGift& gift) const;
    // Shows each gift's state for the calendar's day again.
    void OnNewDate();
    // Forgets the gift objects (a new scene brings its own).
    void Reset();
    // Opens a full gift: its effect and sound, its content thrown into the room, its id saved.
    void Open(SpecialGift& gift);

    const std::vector<std::string>& openedGifts() const { return openedGifts_; }

    std::string GetSaveData() const;
    bool SetSaveData(int version, std::string_view in, std::string& error);

    void OnTap(const engine::TapGesture& tap) override;
    void OnGetFocus() override;

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    std::vector<engine::Handle<SpecialGift>> gifts_;
    std::vector<std::string> openedGifts_;
    engine::Handle<SpecialGift> hitGift_;
    GameTime checkedDay_;  // the day the gifts last showed their state for
};

}  // namespace game

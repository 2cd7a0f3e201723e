#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/SaveLineOwner.h"
#include "core/XPType.h"
#include "items/Gift.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Reflection.h"
#include "platform/gui/GuiStyle.h"

namespace game {

// XP and gifts earned by care actions, and the puppy's four needs. A full bar makes a gift
// outstanding (at most three wait at once, shown as a ringing bell).
class Progress : public engine::Component, public SaveLineOwner {
    ENGINE_COMPONENT(Progress)
  public:
    static constexpr int kMaxOutstandingGifts = 3;

    // Settings.
    int xpForFirstGift = 100;
    int xpForAdditionalGift = 100;
    float barFillTime = 1;
    float barClearTime = 0.5f;
    engine::AssetPath progressBG;
    engine::AssetPath progressBar;
    engine::Vec2 offsetProgressBG{0, 0};
    engine::Vec2 offsetProgressBar{0, 0};
    engine::AssetPath texNeedFood, texNeedClean, texNeedFun, texNeedLove;
    engine::AssetPath texFood, texClean, texFun, texLove;
    engine::GuiStyle styleStar;
    float timeFlyingXP = 1;
    float wayFlyingXP = 100;
    int needHungerMax = 20;
    int needLoveMax = 20;
    int needFunMax = 30;
    int needCleanMax = 40;
    engine::GuiStyle styleGiftCounter;
    engine::Vec2 offsetGiftCounter{0, 0};
    engine::GuiStyle styleProgressCounter;
    engine::Vec2 offsetProgressCounter{0, 0};
    engine::GuiStyle styleBell;
    std::vector<engine::AssetPath> textureBell;  // four animation frames
    engine::AssetPath soundBell, soundXP, soundNeed;
    float bellStateTime = 0.25f;

    template <class V>
    void Fields(V& v) {
        v("xpForFirstGift", xpForFirstGift);
        v("xpForAdditionalGift", xpForAdditionalGift);
        v("barFillTime", barFillTime);
        v("barClearTime", barClearTime);
        v("progressBG", progressBG);
        v("progressBar", progressBar);
        v("offsetProgressBG", offsetProgressBG);
        v("offsetProgressBar", offsetProgressBar);
        v("texNeedFood", texNeedFood);
        v("texNeedClean", texNeedClean);
        v("texNeedFun", texNeedFun);
        v("texNeedLove", texNeedLove);
        v("texFood", texFood);
        v("texClean", texClean);
        v("texFun", texFun);
        v("texLove", texLove);
        v("styleStar", styleStar);
        v("timeFlyingXP", timeFlyingXP);
        v("wayFlyingXP", wayFlyingXP);
        v("needHungerMax", needHungerMax);
        v("needLoveMax", needLoveMax);
        v("needFunMax", needFunMax);
        v("needCleanMax", needCleanMax);
        v("styleGiftCounter", styleGiftCounter);
        v("offsetGiftCounter", offsetGiftCounter);
        v("styleProgressCounter", styleProgressCounter);
        v("offsetProgressCounter", offsetProgressCounter);
        v("styleBell", styleBell);
        v("textureBell", textureBell);
        v("soundBell", soundBell);
        v("soundXP", soundXP);
        v("soundNeed", soundNeed);
        v("bellStateTime", bellStateTime);
    }

    // Runtime state.
    int numGiftsCollected = 0;
    int giftOutstanding = 0;
    int xp = 0;
    float visibleXp = 0;
    float bellCounter = 0;
    float barFillSpeed = 0;
    float factor = 1;
    std::array<int, kNumXPTypes> needs{};
    std::array<int, kNumXPTypes> needsMax{};
    int trackXP = 0;

    // What the last AddXP showed: the need icon (empty for a star) and whether XP was given.
    struct AddXPResult {
        engine::AssetPath icon;
        bool awarded = false;
    };

    AddXPResult AddXP(int amount, XPType type);
    void Draw(bool progress, bool bell);
    // Opens one outstanding gift: its items are drawn from those the catalogue allows at this
    // level.
    Gift OnGiftCollected();
    bool IsGiftOutstanding() const { return giftOutstanding > 0; }
    int GetGiftsCollected() const { return numGiftsCollected; }
    int GetAndResetTrackXP();
    int GetNeedeXpForNextGift() const;
    void SetGiftOutstanding(int count);
    // The gift numbers at which the play time starts again.
    static bool ResetsPlayTime(int giftNumber);

    std::string GetSaveData() const override;
    bool SetSaveData(int version, std::string_view in, std::string& error) override;

    // Advances the bar and the bell by a frame of `deltaTime` seconds.
    void Step(float deltaTime);

  protected:
    void Awake() override;
    void Update() override;

  private:
    void FillNeedTables();
    // The rising marker of an AddXP: the star with the amount, or the need's picture.
    void ShowFlyingXP(int amount, const engine::AssetPath& icon);
    std::array<engine::AssetPath, kNumXPTypes> texNeeds_;
    std::array<engine::AssetPath, kNumXPTypes> texNeedsOK_;

    // A picture of the settings as drawn: looked up in the texture cache the first time and
    // kept, so that a frame costs no lookup; looked up again when the setting names another file.
    struct DrawnPicture {
        std::string path;
        engine::TexturePtr texture;
        bool resolved = false;
    };
    const engine::TexturePtr& Resolve(DrawnPicture& picture, const engine::AssetPath& path);
    DrawnPicture drawnBG_, drawnBar_;
    std::vector<DrawnPicture> drawnBell_;
};

}  // namespace game

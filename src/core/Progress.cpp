/*
 * Turns care actions into XP, needs and gifts, and shows them as a bar, a bell and rising markers.
 * AddXP changes the need counters and the XP, may make a gift outstanding and sets the speed of
 * the visible bar; Step then moves visibleXp towards xp frame by frame and Draw paints the result.
 * OnGiftCollected turns an outstanding gift into its contents. The save methods carry xp, the gift
 * counts and the needs as one line.
 */
#include "core/Progress.h"

#include <algorithm>
#include <cmath>

#include "core/Game.h"
#include "core/GameSounds.h"
#include "core/Map.h"
#include "core/MinigameSwitcher.h"
#include "core/PlayTime.h"
#include "core/Savegame.h"
#include "gui/GuiScaling.h"
#include "items/FlyingXP.h"
#include "items/Items.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/gui/GuiSystem.h"
#include "platform/image/TextureCache.h"

namespace game {

namespace {

GameSounds& Sounds() {
    return engine::Engine::Current().Service<GameSounds>();
}

}  // namespace

namespace {

engine::TexturePtr Picture(const engine::AssetPath& path) {
    engine::Engine* e = engine::Engine::TryCurrent();
    if (!e || path.empty())
        return nullptr;
    return e->Service<engine::TextureCache>().Load(path.path);
}

}  // namespace

void Progress::Awake() {
    factor = GuiScaling::factor();
    numGiftsCollected = 0;
    xp = 0;
    FillNeedTables();
}

// Slot 0 is a filler, as the needs run from 1 to 4. The order must match the numbers of XPType and
// be the same in all three tables, because AddXP uses one index for them.
void Progress::FillNeedTables() {
    needsMax = {0, needHungerMax, needFunMax, needCleanMax, needLoveMax};
    texNeeds_ = {engine::AssetPath{}, texNeedFood, texNeedFun, texNeedClean, texNeedLove};
    texNeedsOK_ = {engine::AssetPath{}, texFood, texFun, texClean, texLove};
}

// The first price holds until a gift has been earned, collected or not.
int Progress::GetNeedeXpForNextGift() const {
    return (numGiftsCollected > 0 || giftOutstanding > 0) ? xpForAdditionalGift : xpForFirstGift;
}

Progress::AddXPResult Progress::AddXP(int amount, XPType type) {
    FillNeedTables();
    AddXPResult result;
    bool served = false;
    // Serving a full need drops it to 0, the others grow, and then all four shrink to three
    // quarters: with an amount of 10, another need at 24 becomes 34 and ends at 25.
    for (int k = 1; k <= 4; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (k == static_cast<int>(type)) {
            if (needs[i] >= needsMax[i]) {
                result.icon = texNeedsOK_[i];
                served = true;
            }
            needs[i] = 0;
        } else {
            needs[i] += amount;
        }
        // An icon already set is kept, so among several full needs the lowest index shows, unless
        // a later one is served.
        if (result.icon.empty() && needs[i] >= needsMax[i])
            result.icon = texNeeds_[i];
    }
    if (served)
        for (int k = 1; k <= 4; ++k)
            needs[static_cast<std::size_t>(k)] =
                static_cast<int>(std::floor(needs[static_cast<std::size_t>(k)] * 0.75));
    // Outside these two minigames no need is shown, and the empty icon lets the XP through below
    // even when a need is full.
    const Minigames active = engine::Engine::Current().Service<MinigameSwitcher>().minigameID();
    if (active != Minigames::MinigameStd && active != Minigames::MinigameStroke)
        result.icon = {};
    if (served || result.icon.empty()) {
        result.awarded = true;
        xp += amount;
        trackXP += amount;
        // Asked before the gift is counted, which can change the price. With a price of 100, 95 XP
        // and 10 more make one gift and leave 5. One call makes at most one gift; with three
        // waiting, the XP stays at the full mark.
        const int needed = GetNeedeXpForNextGift();
        if (xp >= needed) {
            if (giftOutstanding < kMaxOutstandingGifts) {
                xp -= needed;
                SetGiftOutstanding(giftOutstanding + 1);
            } else {
                xp = xpForAdditionalGift;
            }
        }
        // The bar takes the same time for any distance: from 95 down to 5 in 0.5 seconds is a
        // speed of -180 per second. A time of 0 or less jumps at once.
        const float time = visibleXp < static_cast<float>(xp) ? barFillTime : barClearTime;
        barFillSpeed = time > 0 ? (static_cast<float>(xp) - visibleXp) / time : 0;
        if (time <= 0)
            visibleXp = static_cast<float>(xp);
        if (amount >= 1)
            Sounds().PlaySound(soundXP);
    } else {
        Sounds().PlaySound(soundNeed);
    }
    ShowFlyingXP(amount, result.icon);
    return result;
}

void Progress::ShowFlyingXP(int amount, const engine::AssetPath& icon) {
    FlyingXP& marker = FlyingXP::Create(world());
    if (icon.empty()) {
        marker.Setup(amount, {}, wayFlyingXP, timeFlyingXP, styleStar);
        return;
    }
    marker.Setup({}, wayFlyingXP, timeFlyingXP,
                 engine::Engine::Current().Service<engine::TextureCache>().Load(icon.path));
}

// A change to a count above 0 rings the bell, even when it falls from 3 to 2 or comes from a
// savegame; setting the same count stays silent.
void Progress::SetGiftOutstanding(int count) {
    if (count == giftOutstanding)
        return;
    giftOutstanding = count;
    if (count > 0)
        Sounds().PlaySound(soundBell);
}

// Gifts 1 to 20 all reset, then each fifth up to 50, then each tenth: 45 and 60 do, 55 does not.
bool Progress::ResetsPlayTime(int n) {
    return n < 20 || n % 10 == 0 || (n < 50 && n % 5 == 0);
}

// Expects a gift to be outstanding, since the count goes down without a check. Without a catalogue
// the gift stays as constructed, but the counters still move.
Gift Progress::OnGiftCollected() {
    Gift gift;
    if (const Items* catalogue = Game::GetItems()) {
        // The level counts waiting gifts too, so opening one leaves it unchanged: 4 collected and
        // 2 waiting make 6, as do 5 and 1.
        const auto allowed = catalogue->GetAllowedGiftItems(numGiftsCollected + giftOutstanding);
        const Map* map = Map::instance();
        const Gift::Rules rules{map && map->IsGameAvailable(Minigames::MinigameDisco),
                                map && map->IsGameAvailable(Minigames::MinigameDress)};
        gift = Gift(allowed, rules, engine::Engine::Current().random());
    }
    numGiftsCollected += 1;
    if (ResetsPlayTime(numGiftsCollected))
        engine::Engine::Current().Service<PlayTime>().Reset();
    SetGiftOutstanding(giftOutstanding - 1);
    return gift;
}

int Progress::GetAndResetTrackXP() {
    const int taken = trackXP;
    trackXP = 0;
    return taken;
}

void Progress::Step(float deltaTime) {
    visibleXp += barFillSpeed * deltaTime;
    const auto target = static_cast<float>(xp);
    // The sign of the speed tells on which side of the target the bar has overshot.
    if ((barFillSpeed > 0 && visibleXp > target) || (barFillSpeed < 0 && visibleXp < target))
        visibleXp = target;
    if (giftOutstanding > 0) {
        bellCounter += deltaTime;
        // Four pictures make a cycle, 1 second at 0.25 each. Subtracting it keeps the remainder,
        // so the rhythm does not drift.
        const float cycle = 4 * bellStateTime;
        if (cycle > 0 && bellCounter >= cycle)
            bellCounter -= cycle;
    }
}

void Progress::Update() {
    Step(engine::Engine::Current().time().deltaTime());
}

void Progress::Draw(bool progress, bool bell) {
    engine::GuiSystem& gui = engine::GuiSystem::Current();
    const int oldDepth = gui.depth();
    gui.SetDepth(2);
    GuiScaling::SetScaling(true);
    if (progress) {
        const engine::TexturePtr& bg = Resolve(drawnBG_, progressBG);
        const engine::TexturePtr& bar = Resolve(drawnBar_, progressBar);
        if (bg)
            gui.DrawTexture({offsetProgressBG.x, offsetProgressBG.y,
                             static_cast<float>(bg->width()), static_cast<float>(bg->height())},
                            bg);
        const int needed = GetNeedeXpForNextGift();
        // A price of 0 would divide by zero below; 25 visible XP of 100 draw a quarter of the
        // bar's width.
        if (bar && needed > 0)
            gui.DrawTexture(
                {offsetProgressBG.x + offsetProgressBar.x, offsetProgressBG.y + offsetProgressBar.y,
                 visibleXp / static_cast<float>(needed) * static_cast<float>(bar->width()),
                 static_cast<float>(bar->height())},
                bar);
        gui.Label(
            {offsetProgressBG.x + offsetGiftCounter.x, offsetProgressBG.y + offsetGiftCounter.y,
             styleGiftCounter.fixedWidth, styleGiftCounter.fixedHeight},
            std::to_string(numGiftsCollected), styleGiftCounter);
        gui.Label({offsetProgressBG.x + offsetProgressCounter.x,
                   offsetProgressBG.y + offsetProgressCounter.y, styleProgressCounter.fixedWidth,
                   styleProgressCounter.fixedHeight},
                  std::to_string(xp) + "/" + std::to_string(needed), styleProgressCounter);
    }
    if (bell && giftOutstanding > 0 && !textureBell.empty()) {
        const auto frame = bellStateTime > 0 ? static_cast<std::size_t>(bellCounter / bellStateTime)
                                             : std::size_t{0};
        // A counter of 0.6 at 0.25 per picture is step 2; a list of just two pictures then shows
        // its last one.
        const std::size_t shown = std::min(frame, textureBell.size() - 1);
        drawnBell_.resize(textureBell.size());
        const engine::TexturePtr& frameTexture = Resolve(drawnBell_[shown], textureBell[shown]);
        engine::GuiStyle style = styleBell;
        style.normal.backgroundTexture = frameTexture;
        const float width = frameTexture ? static_cast<float>(frameTexture->width()) : 0;
        gui.Label({(GuiScaling::windowWidth() / factor - width) * 0.5f, 0, styleBell.fixedWidth,
                   styleBell.fixedHeight},
                  std::to_string(giftOutstanding), style);
    }
    GuiScaling::SetScaling(false);
    gui.SetDepth(oldDepth);
}

// A null texture found while an engine runs is kept too, so a missing picture is not looked up
// again in each frame.
const engine::TexturePtr& Progress::Resolve(DrawnPicture& picture, const engine::AssetPath& path) {
    if (!picture.resolved || picture.path != path.path) {
        picture.path = path.path;
        picture.texture = Picture(path);
        // Without a running engine there is nothing to look in yet: try again next time.
        picture.resolved = engine::Engine::TryCurrent() != nullptr;
    }
    return picture.texture;
}

// 40 XP, 2 gifts collected and 1 waiting begin the line as "40|2|1"; the needs follow, slot 0
// included.
std::string Progress::GetSaveData() const {
    std::string out = std::to_string(xp);
    for (int value : {numGiftsCollected, giftOutstanding}) {
        out += '|';
        out += std::to_string(value);
    }
    for (int need : needs) {
        out += '|';
        out += std::to_string(need);
    }
    return out;
}

// Fields are stored while parsing, so a bad field leaves the earlier ones changed. The first three
// are required; absent needs keep their value.
bool Progress::SetSaveData(int /*version*/, std::string_view in, std::string& error) {
    const auto fields = savegame::Split(in, '|');
    for (std::size_t k = 0; k < fields.size(); ++k) {
        const std::optional<int> value = savegame::ParseInt(fields[k]);
        if (!value) {
            error = "field " + std::to_string(k) + " is not a number";
            return false;
        }
        if (k == 0) {
            xp = *value;
            visibleXp = static_cast<float>(xp);
            barFillSpeed = 0;
        } else if (k == 1) {
            numGiftsCollected = *value;
        } else if (k == 2) {
            const int gifts = std::clamp(*value, 0, kMaxOutstandingGifts);
            if (gifts != *value)
                engine::Log::Warning("The savegame names " + std::to_string(*value) +
                                     " waiting gifts; " + std::to_string(gifts) + " are kept");
            SetGiftOutstanding(gifts);
        } else if (k - 3 < needs.size()) {
            needs[k - 3] = *value;
        }
        // Fields beyond the last need counter name nothing and are ignored.
    }
    if (fields.size() < 3) {
        error = "it has " + std::to_string(fields.size()) + " of at least 3 fields";
        return false;
    }
    return true;
}

}  // namespace game

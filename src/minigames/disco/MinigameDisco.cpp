/*
 * Runs the disco as a state machine that Step advances every frame. A dropped song hides the
 * inventory, slides lanes and bars in and starts the music; the end of the song takes the same way
 * back until the game is idle. During the dance, Step spawns waves and ages the symbols, Tap
 * compares those ages with the song's move time, and OnGui draws the resulting rectangles. Start
 * has to lay out the screen first, and actSong has to be set before StartSong and StartWave, which
 * dereference it.
 */
#include "minigames/disco/MinigameDisco.h"

#include <algorithm>
#include <cmath>

#include "camera/CameraControl.h"
#include "dog/Dog.h"
#include "gui/GuiScaling.h"
#include "items/ItemData.h"
#include "items/Items.h"
#include "minigames/InventoryPanel.h"
#include "minigames/MinigameHost.h"
#include "minigames/MinigameSupport.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Strings.h"
#include "platform/Trace.h"
#include "platform/World.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/gui/GuiSystem.h"

namespace game {

using namespace minigame_support;

namespace {
constexpr float kSlideSpeed = 3;

// A missing picture measures 0 by 0, so callers need not test the pointer.
engine::Vec2 SizeOf(const engine::TexturePtr& picture) {
    if (!picture)
        return {0, 0};
    return {static_cast<float>(picture->width()), static_cast<float>(picture->height())};
}

bool Contains(const engine::Rect& r, engine::Vec2 p) {
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

void MoveCameraTo(engine::World& world, const std::string& name) {
    if (name.empty())
        return;
    if (engine::SceneObject* target = world.Find(name))
        CameraControl::SetTargetObject(target);
}

}  // namespace

void MinigameDisco::Awake() {
    Init();
    // Kept above zero because Start, Step and Tap divide by it.
    factor = std::max(GuiScaling::factor(), 1e-3f);
    decoButtonActive = true;
}

// Lays everything out in window pixels divided by factor, with y growing downwards. The state
// begins as waitingForInventoryFadein, so showing the panel here lets Step reach idle once the
// panel is in position.
void MinigameDisco::Start() {
    InventoryPanel::Current().Show(true);
    const float W = GuiScaling::windowWidth() / factor;
    const float H = GuiScaling::windowHeight() / factor;
    const engine::Vec2 zone = SizeOf(Picture(texClickzone));
    // The first symbol's picture sets the start positions for every type, so the icons need one
    // common size to stay centred on their lanes.
    const engine::Vec2 icon =
        symbols.empty() ? engine::Vec2{0, 0} : SizeOf(Picture(symbols.front().texIcon));
    const engine::Vec2 bar = SizeOf(Picture(bgProgressBar));
    const engine::Vec2 barIconSize =
        symbols.empty() ? engine::Vec2{0, 0} : SizeOf(Picture(symbols.front().texBarIcon));
    for (int i = 0; i < kLanes; ++i) {
        // With W at 1000 the lane centres are x = 200, 400, 600 and 800.
        const float x = W * 0.2f * static_cast<float>(i + 1);
        rectClickzones[i] = UIpos({x - zone.x / 2, H - zone.y, zone.x, zone.y},
                                  {x - zone.x / 2, H, zone.x, zone.y}, kSlideSpeed, false);
        // The icon starts centred on the zone's top edge, and the click rectangle's centre lies
        // offsetSymbolTarget below that edge. StartSong spreads this distance over symbolMoveTime,
        // so the two centres meet exactly when the move time is up.
        symbolStartPositions[i] = {x - icon.x / 2, H - zone.y - icon.y / 2};
        const float side = sizeClickRect * factor;
        clickRect[i] = {x - side / 2, H - zone.y + offsetSymbolTarget - side / 2, side, side};
    }
    rectBgBars[0] = UIpos({0, H - bar.y, bar.x, bar.y}, {0, H, bar.x, bar.y}, kSlideSpeed, false);
    rectBgBars[1] = UIpos({W - bar.x, H - bar.y, bar.x, bar.y}, {W - bar.x, H, bar.x, bar.y},
                          kSlideSpeed, false);
    const float xs[2] = {0, W - bar.x};
    // Each side owns two neighbouring slots, top icon first: the left bar has 0 and 1, the right
    // bar 2 and 3.
    for (int side = 0; side < 2; ++side) {
        barIcon[side * 2] = {xs[side] + offsetProgressSymbolTop_x,
                             H - bar.y + offsetProgressSymbolTop_y, barIconSize.x, barIconSize.y};
        barIcon[side * 2 + 1] = {xs[side] + offsetProgressSymbolBottom_x,
                                 H - bar.y + offsetProgressSymbolBottom_y, barIconSize.x,
                                 barIconSize.y};
    }
}

void MinigameDisco::OnItemDrag(const InteractionItem& _item) {
    if (!_item.Is<ItemDisco>())
        if (Dog* dog = TheDog())
            dog->PlayAnimation("bark", false);
}

void MinigameDisco::OnItemDrop(const InteractionItem& _item, engine::Vec2 /*_position*/) {
    const ItemDisco* disco = _item.As<ItemDisco>();
    if (!disco) {
        PlayOnce(GetComponent<engine::AudioSource>(), wrongItemSound);
        return;
    }
    const auto song = std::find_if(songs.begin(), songs.end(),
                                   [&](const DiscoSong& s) { return s.id == disco->songName; });
    if (song == songs.end()) {
        engine::Log::Warning("The disco has no song '" + disco->songName + "' (item " + disco->id +
                             ")");
        if (Items* items = Items::instance())
            items->UseInventoryItem(_item);
        return;
    }
    // StartSong divides by symbolMoveTime and OnGui by symbolMoveTime minus precessionNormal, so
    // both have to be positive before a dance may begin.
    if (!song->IsTimed()) {
        // Refused when the disco was read; the player keeps the item.
        engine::Log::Warning("The disco's song '" + song->id +
                             "' cannot be danced: its timing was refused");
        PlayOnce(GetComponent<engine::AudioSource>(), wrongItemSound);
        return;
    }
    // A copy, so the dance does not depend on the songs list staying unchanged.
    actSong = *song;
    InventoryPanel::Current().Show(false);
    state = State::waitingForInventoryFadeout;
}

void MinigameDisco::SlideGameElements(bool in) {
    for (UIpos& zone : rectClickzones)
        zone.SetOnOff(in);
    for (UIpos& bar : rectBgBars)
        bar.SetOnOff(in);
}

void MinigameDisco::AdvanceGameElements(float deltaTime) {
    for (UIpos& zone : rectClickzones)
        zone.Update(deltaTime);
    for (UIpos& bar : rectBgBars)
        bar.Update(deltaTime);
}

void MinigameDisco::Update() {
    Step(engine::Engine::Current().time().deltaTime());
}

// Symbols and bursts advance in every state, before the switch, so those still on screen when the
// song ends finish their run while the lanes slide out. A wave spawned further down keeps its
// start position until the next frame.
void MinigameDisco::Step(float deltaTime) {
    const float H = GuiScaling::windowHeight() / factor;
    // Runs backwards so that erasing an entry does not shift those still to be visited.
    for (std::size_t i = movingSymbols.size(); i-- > 0;) {
        MovingDanceSymbol& symbol = movingSymbols[i];
        symbol.counter += deltaTime;
        const engine::Vec2 start = symbolStartPositions[symbol.lane];
        const engine::Vec2 size = SizeOf(symbol.texture);
        // Computed from the age instead of accumulated, so picture and hit timing stay together:
        // at 100 units per second, a counter of 1.5 puts the symbol 150 below its start.
        symbol.rect = {start.x, start.y + symbol.counter * symbolDistancePerSecond, size.x, size.y};
        if (symbol.rect.y > H)
            movingSymbols.erase(movingSymbols.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (std::size_t i = burstingSymbols.size(); i-- > 0;) {
        BurstingDanceSymbol& burst = burstingSymbols[i];
        burst.counter += deltaTime;
        if (burst.counter > burstTime) {
            burstingSymbols.erase(burstingSymbols.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const float t = burst.counter / burstTime;
        const float f = burst.type == BurstingDanceSymbol::Grade::perfect ? burstFactorPerfect
                        : burst.type == BurstingDanceSymbol::Grade::good  ? burstFactorGood
                                                                          : burstFactorBad;
        burst.color = {1, 1, 1, 1 - t};
        // Grows around a fixed centre while fading: with f = 1, half of burstTime gives 1.5 times
        // the picture's size and an alpha of 0.5.
        const engine::Vec2 size = SizeOf(burst.texture) * (t * f + 1);
        burst.rect = {burst.position.x - size.x / 2, burst.position.y - size.y / 2, size.x, size.y};
    }

    switch (state) {
        case State::waitingForInventoryFadeout:
            // Decoration stays unavailable from here until the inventory is back and the state
            // returns to idle.
            decoButtonActive = false;
            if (!InventoryPanel::Current().IsVisible()) {
                SlideGameElements(true);
                state = State::waitingForClickzonesFadein;
            }
            break;
        case State::waitingForInventoryFadein:
            if (InventoryPanel::Current().IsAtPosition()) {
                state = State::idle;
                decoButtonActive = true;
            }
            break;
        case State::waitingForClickzonesFadeout:
            AdvanceGameElements(deltaTime);
            if (!rectClickzones[0].IsVisible()) {
                InventoryPanel::Current().Show(true);
                state = State::waitingForInventoryFadein;
            }
            break;
        case State::waitingForClickzonesFadein:
            AdvanceGameElements(deltaTime);
            if (rectClickzones[0].IsReady())
                StartSong();
            break;
        case State::dance:
            // songCounter runs down from the clip's length while playTime runs up from 0, both in
            // frame time. Without a clip songCounter starts at 0, so the first dance frame of
            // positive length ends the song.
            songCounter -= deltaTime;
            playTime += deltaTime;
            if (songCounter < 0) {
                SlideGameElements(false);
                state = State::waitingForClickzonesFadeout;
                if (Dog* dog = TheDog())
                    dog->PlayAnimation(idleAnimation, true);
                engine::Trace::Event("disco_song_end",
                                     {{"song", actSong ? std::string_view(actSong->id) : ""},
                                      {"moves", static_cast<std::int64_t>(numMoves)},
                                      {"waves", static_cast<std::int64_t>(numWaves)}});
            } else if (actSong) {
                waveCounter -= deltaTime;
                // A wave starts only if its symbols can still arrive before lastSymbol: with
                // lastSymbol 60 and a move time of 2, none starts from second 58 on.
                if (waveCounter < 0 && playTime < actSong->lastSymbol - actSong->symbolMoveTime) {
                    StartWave();
                    // Adding the beat keeps the overshoot, so the waves hold the rhythm: at -0.02
                    // with a beat of 2, the next wave is due in 1.98 seconds.
                    waveCounter += actSong->beatTime;
                }
                progress = std::max(0.0f, progress - deltaTime * actSong->progressLossPerSecond);
            }
            // Runs towards 1 while a move is danced and back to 0 after OnDanceFinished. OnGui
            // uses the remainder as opacity, so lanes and bars make way for the dance; a
            // fadeSpeedOnMove of 2 takes half a second.
            moveFadeCounter = moveActive
                                  ? std::min(1.0f, moveFadeCounter + deltaTime * fadeSpeedOnMove)
                                  : std::max(0.0f, moveFadeCounter - deltaTime * fadeSpeedOnMove);
            break;
        case State::idle:
            break;
    }
}

// Forgets the current run of equal hits. With actMove at -1 OnGui draws the bars without a fill,
// and Tap treats the next hit as a change of type.
void MinigameDisco::ResetSequence() {
    progress = 0;
    actMove = -1;
    actInputSequenceMissedSymbol = false;
    actInputSequenceOnlyGoodHits = true;
    numSymbols = 0;
    timeLastSymbol = 0;
}

void MinigameDisco::StartSong() {
    ++numActions;
    state = State::dance;
    const DiscoSong& song = *actSong;
    // A beat of 2 with an offset of 0.5 brings the first wave after 2.5 seconds, then one at 4.5,
    // 6.5 and so on.
    waveCounter = song.beatTime + song.beatOffset;
    songCounter = 0;
    engine::AudioSource* source = GetComponent<engine::AudioSource>();
    if (source && !song.music.empty()) {
        PlayOnce(source, song.music);
        if (source->clip())
            songCounter = source->clip()->length();
    }
    if (Dog* dog = TheDog())
        dog->PlayAnimation("dance_idle", true);
    ResetSequence();
    numMoves = 0;
    playTime = 0;
    numWaves = 0;
    symbolDistancePerSecond = offsetSymbolTarget / song.symbolMoveTime;
    engine::Trace::Event("disco_song", {{"song", std::string_view(song.id)},
                                        {"length", static_cast<double>(songCounter)}});
}

// Deals the song's symbol types over the lanes in random order by drawing from a shrinking copy,
// so each entry is used once per wave. With 0, 0, 1 and 2 listed, a wave has two symbols of type
// 0, in varying lanes.
void MinigameDisco::StartWave() {
    std::vector<int> types = actSong->symbols;
    engine::Random& random = engine::Engine::Current().random();
    for (int lane = 0; lane < kLanes && !types.empty(); ++lane) {
        const int pick = random.Range(0, static_cast<int>(types.size()));
        const int type = types[static_cast<std::size_t>(pick)];
        types.erase(types.begin() + pick);
        MovingDanceSymbol symbol;
        // The cast turns a negative type into a huge number, so this one comparison covers both
        // ends of the range.
        if (static_cast<std::size_t>(type) < symbols.size())
            symbol.texture = Picture(symbols[static_cast<std::size_t>(type)].texIcon);
        symbol.wave = numWaves;
        symbol.type = type;
        symbol.lane = lane;
        const engine::Vec2 size = SizeOf(symbol.texture);
        symbol.rect = {symbolStartPositions[lane].x, symbolStartPositions[lane].y, size.x, size.y};
        movingSymbols.push_back(std::move(symbol));
    }
    std::string lanes;
    for (auto it =
             movingSymbols.end() - std::min<std::ptrdiff_t>(kLanes, std::ssize(movingSymbols));
         it != movingSymbols.end(); ++it)
        lanes += engine::Concat({lanes.empty() ? "" : " ", std::to_string(it->type)});
    engine::Trace::Event("disco_wave",
                         {{"wave", static_cast<std::int64_t>(numWaves)}, {"types", lanes}});
    ++numWaves;
}

void MinigameDisco::OnFingerDown(const engine::FingerEvent& finger) {
    if (finger.fingerIndex != 0)
        return;
    Tap(finger.position, engine::Engine::Current().time().time());
}

// Turns a tap into at most one hit: it finds the lane, picks a symbol there whose age is close
// enough to symbolMoveTime, grades the error, updates the run and replaces the symbol with a
// burst. A tap that meets no symbol costs nothing.
void MinigameDisco::Tap(engine::Vec2 position, double now) {
    const MinigameHost& host = MinigameHost::Current();
    if (host.IsDecoModeActive() || state != State::dance || host.IsMapVisible() ||
        host.IsHelpVisible() || !actSong)
        return;
    const DiscoSong& song = *actSong;
    // Touch y grows upwards, hence the flip: in a window 800 high with factor 2, a touch at y =
    // 100 becomes 350.
    const engine::Vec2 point{position.x / factor,
                             (GuiScaling::windowHeight() - position.y) / factor};
    for (int lane = 0; lane < kLanes; ++lane) {
        if (!Contains(clickRect[lane], point))
            continue;
        std::size_t hit = movingSymbols.size();
        float e = 0;
        // The newest symbols are tried first, and the break leaves the chosen one's error in e for
        // the grading. With a move time of 2 and precessionNormal 0.3, ages from 1.7 to 2.3
        // seconds count.
        for (std::size_t i = movingSymbols.size(); i-- > 0;) {
            const MovingDanceSymbol& symbol = movingSymbols[i];
            e = std::abs(symbol.counter - song.symbolMoveTime);
            if (symbol.lane == lane && e <= song.precessionNormal) {
                hit = i;
                break;
            }
        }
        if (hit == movingSymbols.size())
            continue;
        MovingDanceSymbol symbol = movingSymbols[hit];
        // Hits on successive waves are at most one beat plus twice the window apart, when the
        // first comes as early and the second as late as allowed. With a beat of 2 and a window of
        // 0.3, a gap above 2.6 seconds means a wave was missed.
        if (numSymbols > 0 &&
            (now - timeLastSymbol) - song.beatTime - 2 * song.precessionNormal > 0)
            actInputSequenceMissedSymbol = true;
        timeLastSymbol = now;
        ++numSymbols;
        BurstingDanceSymbol::Grade grade;
        if (e <= song.precessionPerfect) {
            progress += song.progressPerPerfectHit;
            grade = BurstingDanceSymbol::Grade::perfect;
        } else if (e <= song.precessionGood) {
            progress += song.progressPerGoodHit;
            grade = BurstingDanceSymbol::Grade::good;
        } else {
            progress += song.progressPerHit;
            grade = BurstingDanceSymbol::Grade::normal;
            actInputSequenceOnlyGoodHits = false;
        }
        const int hitType = symbol.type;
        // The reset also drops the points just added, so the first hit of a type only selects it.
        // With 30 points per hit and no drain, the following hits give 30, 60, 90 and 120, and the
        // fifth hit in a row triggers the move.
        if (hitType != actMove) {
            ResetSequence();
            actMove = symbol.type;
        } else if (progress > 100) {
            MoveCameraTo(world(), danceCam);
            // A missed wave outweighs the grades and gives xpMove. Without a miss, a normal grade
            // after the run's first hit lowers the reward from xpPerfectMove to xpGoodMove.
            const int xp = actInputSequenceMissedSymbol   ? xpMove
                           : actInputSequenceOnlyGoodHits ? xpPerfectMove
                                                          : xpGoodMove;
            MinigameHost::Current().AddXP(xp, MinigameHost::XPType::fun);
            if (Dog* dog = TheDog()) {
                if (static_cast<std::size_t>(actMove) < symbols.size())
                    dog->PlayAnimation(symbols[static_cast<std::size_t>(actMove)].animation, false);
                dog->PlayAnimation("dance_idle", true);
            }
            engine::Trace::Event("disco_move", {{"move", static_cast<std::int64_t>(actMove)},
                                                {"xp", static_cast<std::int64_t>(xp)}});
            // The next hit starts a new run, even with the same type.
            ResetSequence();
            moveActive = true;
            moveFadeCounter = 0;
        }
        engine::Trace::Event("disco_hit", {{"lane", static_cast<std::int64_t>(lane)},
                                           {"symbol", static_cast<std::int64_t>(symbol.type)},
                                           {"grade", static_cast<std::int64_t>(grade)},
                                           {"error", static_cast<double>(e)}});
        BurstingDanceSymbol burst;
        burst.texture = symbol.texture;
        burst.position = {symbol.rect.x + symbol.rect.width / 2,
                          symbol.rect.y + symbol.rect.height / 2};
        burst.rect = symbol.rect;
        burst.type = grade;
        burstingSymbols.push_back(std::move(burst));
        movingSymbols.erase(movingSymbols.begin() + static_cast<std::ptrdiff_t>(hit));
        // One tap takes one symbol, even where click rectangles overlap.
        return;
    }
}

// Ends what the full bars in Tap began: the camera goes back, Step may fade the lanes and bars in
// again, and the move counts towards the disco_song_end trace.
void MinigameDisco::OnDanceFinished() {
    MoveCameraTo(world(), cameraPosition);
    moveActive = false;
    ++numMoves;
}

// Draws from back to front: bars, zones, bursts, moving symbols. Bursts carry their own colour, so
// they stay visible while the rest is faded out. Colour and scaling are put back before
// DrawProgress.
void MinigameDisco::OnGui() {
    if (MinigameHost::Current().IsDecoModeActive())
        return;
    engine::GuiSystem& gui = engine::GuiSystem::Current();
    const engine::Color previous = gui.color();
    GuiScaling::SetScaling(true);
    const float a = 1 - moveFadeCounter;
    if (a > 0) {
        gui.SetColor({1, 1, 1, a});
        const engine::TexturePtr frame = Picture(bgProgressBar);
        for (const UIpos& bar : rectBgBars)
            gui.DrawTexture(bar.GetRect(), frame);
        if (state == State::dance && actMove >= 0 &&
            static_cast<std::size_t>(actMove) < symbols.size()) {
            const DiscoSymbol& move = symbols[static_cast<std::size_t>(actMove)];
            const engine::TexturePtr fill = Picture(move.texBar);
            const engine::Vec2 size = SizeOf(fill);
            const float share = std::clamp(progress, 0.0f, 100.0f) / 100;
            for (const UIpos& bar : rectBgBars) {
                const engine::Rect& at = bar.GetRect();
                // The fill is anchored at its bottom: at a quarter full, a picture 200 high is
                // drawn 50 high and starts 150 lower.
                gui.DrawTexture(
                    {at.x + offsetProgressBar_x, at.y + offsetProgressBar_y + (1 - share) * size.y,
                     size.x, share * size.y},
                    fill);
            }
            const engine::TexturePtr icon = Picture(move.texBarIcon);
            for (const engine::Rect& spot : barIcon)
                gui.DrawTexture(spot, icon);
        }
        const engine::TexturePtr zone = Picture(texClickzone);
        for (const UIpos& lane : rectClickzones)
            gui.DrawTexture(lane.GetRect(), zone);
    }
    for (std::size_t i = burstingSymbols.size(); i-- > 0;) {
        gui.SetColor(burstingSymbols[i].color);
        gui.DrawTexture(burstingSymbols[i].rect, burstingSymbols[i].texture);
    }
    if (a > 0 && actSong) {
        // Symbols reach full strength just as the hit window opens: with a move time of 2 and a
        // window of 0.3 that is at 1.7 seconds, and at 0.85 they have half of it.
        const float fadeIn = actSong->symbolMoveTime - actSong->precessionNormal;
        for (std::size_t i = movingSymbols.size(); i-- > 0;) {
            const MovingDanceSymbol& symbol = movingSymbols[i];
            const float alpha = symbol.counter < fadeIn ? a * symbol.counter / fadeIn : a;
            gui.SetColor({1, 1, 1, alpha});
            gui.DrawTexture(symbol.rect, symbol.texture);
        }
    }
    gui.SetColor(previous);
    GuiScaling::SetScaling(false);
    MinigameHost::Current().DrawProgress(true, true);
}

bool MinigameDisco::StandardButtonsVisible() {
    const MinigameHost& host = MinigameHost::Current();
    const Dog* dog = TheDog();
    return dog && CameraControl::IsTargetReached() && !host.IsMapVisible() &&
           !host.IsHelpVisible() && dog->GetState() != DogState::busy;
}

// Asks the panel and the camera, not state.
bool MinigameDisco::IsInIdleState() {
    return InventoryPanel::Current().IsAtPosition() && CameraControl::IsTargetReached();
}

void MinigameDisco::DeInit() {
    world().Destroy(object());
}

// Stops the music and reports the visit; the reported actions include one for each song that
// StartSong began.
void MinigameDisco::OnDestroy() {
    if (engine::AudioSource* source = GetComponent<engine::AudioSource>())
        source->Stop();
    engine::Trace::Event(
        "visit", {{"minigame", "MinigameDisco"},
                  {"actions", static_cast<std::int64_t>(numActions)},
                  {"xp", static_cast<std::int64_t>(MinigameHost::Current().GetAndResetTrackXP())}});
}

}  // namespace game

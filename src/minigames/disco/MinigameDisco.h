#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/DogEvents.h"
#include "gui/UIpos.h"
#include "minigames/IMinigame.h"
#include "minigames/disco/BurstingDanceSymbol.h"
#include "minigames/disco/DiscoSong.h"
#include "minigames/disco/DiscoSymbol.h"
#include "minigames/disco/MovingDanceSymbol.h"
#include "platform/Gestures.h"

namespace game {

// The disco, a rhythm game: a song dropped from the inventory starts the music, and on every
// beat a wave of four symbols runs down the four lanes. Tapping a lane's zone when its symbol
// reaches the spot is a hit, graded by timing; hits of one symbol type in a row fill the bars,
// and full bars make the puppy dance that type's move for fun XP.
class MinigameDisco : public IMinigame,
                      public engine::FingerDownListener,
                      public DanceFinishedListener {
    ENGINE_COMPONENT(MinigameDisco)
  public:
    enum class State {
        idle = 0,
        waitingForInventoryFadeout = 1,
        waitingForInventoryFadein = 2,
        waitingForClickzonesFadeout = 3,
        waitingForClickzonesFadein = 4,
        dance = 5
    };
    static constexpr int kLanes = DiscoSong::kLanes;

    engine::AssetPath bgProgressBar;
    float offsetProgressBar_x = 0;
    float offsetProgressBar_y = 0;
    float offsetProgressSymbolTop_x = 0;
    float offsetProgressSymbolTop_y = 0;
    float offsetProgressSymbolBottom_x = 0;
    float offsetProgressSymbolBottom_y = 0;
    engine::AssetPath texClickzone;
    float offsetSymbolTarget = 0;
    float sizeClickRect = 0;
    float fadeSpeedOnMove = 1;
    float burstTime = 0.5f;
    float burstFactorPerfect = 1;
    float burstFactorGood = 1;
    float burstFactorBad = 1;
    int xpPerfectMove = 0;
    int xpGoodMove = 0;
    int xpMove = 0;
    std::string danceCam;
    std::vector<DiscoSymbol> symbols;
    std::vector<DiscoSong> songs;

    template <class V>
    void Fields(V& v) {
        IMinigame::Fields(v);
        v("bgProgressBar", bgProgressBar);
        v("offsetProgressBar_x", offsetProgressBar_x);
        v("offsetProgressBar_y", offsetProgressBar_y);
        v("offsetProgressSymbolTop_x", offsetProgressSymbolTop_x);
        v("offsetProgressSymbolTop_y", offsetProgressSymbolTop_y);
        v("offsetProgressSymbolBottom_x", offsetProgressSymbolBottom_x);
        v("offsetProgressSymbolBottom_y", offsetProgressSymbolBottom_y);
        v("texClickzone", texClickzone);
        v("offsetSymbolTarget", offsetSymbolTarget);
        v("sizeClickRect", sizeClickRect);
        v("fadeSpeedOnMove", fadeSpeedOnMove);
        v("burstTime", burstTime);
        v("burstFactorPerfect", burstFactorPerfect);
        v("burstFactorGood", burstFactorGood);
        v("burstFactorBad", burstFactorBad);
        v("xpPerfectMove", xpPerfectMove);
        v("xpGoodMove", xpGoodMove);
        v("xpMove", xpMove);
        v("danceCam", danceCam);
        v("symbols", symbols);
        v("songs", songs);
        if (!(burstTime > 0))
            v.Fail("burstTime", "must be positive");
        for (const DiscoSong& song : songs)
            for (int type : song.symbols)
                if (type >= 0 && static_cast<std::size_t>(type) >= symbols.size()) {
                    v.Fail("songs", "song '" + song.id + "' uses symbol type " +
                                        std::to_string(type) + ", but there are only " +
                                        std::to_string(symbols.size()) + " symbols");
                    break;
                }
    }

    UIpos rectClickzones[kLanes];
    UIpos rectBgBars[2];
    std::optional<DiscoSong> actSong;
    State state = State::waitingForInventoryFadein;
    int numWaves = 0;
    float waveCounter = 0;
    float songCounter = 0;
    std::vector<MovingDanceSymbol> movingSymbols;
    std::vector<BurstingDanceSymbol> burstingSymbols;
    engine::Rect clickRect[kLanes];
    engine::Rect barIcon[4];
    engine::Vec2 symbolStartPositions[kLanes];
    float symbolDistancePerSecond = 0;
    float progress = 0;
    int actMove = -1;
    bool moveActive = false;
    float moveFadeCounter = 0;
    int numMoves = 0;
    int numSymbols = 0;
    double timeLastSymbol = 0;
    float playTime = 0;
    bool actInputSequenceMissedSymbol = false;
    bool actInputSequenceOnlyGoodHits = true;
    float factor = 1;
    // Whether the HUD may offer decoration mode now (not while a song plays).
    bool decoButtonActive = true;

    // One frame, `deltaTime` seconds long.
    void Step(float deltaTime);
    void StartSong();
    void StartWave();
    // A tap at `position` (touch space) at game time `now`.
    void Tap(engine::Vec2 position, double now);

    void OnFingerDown(const engine::FingerEvent& finger) override;
    void OnDanceFinished() override;

    void DeInit() override;
    void OnItemDrag(const InteractionItem& _item) override;
    void OnItemDrop(const InteractionItem& _item, engine::Vec2 _position) override;
    void OnItemCancel(const InteractionItem&) override {}
    void OnIdleAnimation() override {}
    void OnActionComplete() override {}
    bool StandardButtonsVisible() override;
    void OnEscape() override {}
    bool IsInIdleState() override;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnGui() override;
    void OnDestroy() override;

  private:
    void SlideGameElements(bool in);
    void AdvanceGameElements(float deltaTime);
    void ResetSequence();
};

}  // namespace game

#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/Calendar.h"
#include "core/Game.h"
#include "core/GameSounds.h"
#include "core/MinigameSwitcher.h"
#include "core/PictureFrame.h"
#include "core/PlayTime.h"
#include "core/SavegameService.h"
#include "minigames/IMinigame.h"
#include "platform/Engine.h"
#include "platform/Trace.h"
#include "support/TestSupport.h"

namespace core_test {

// How often the test minigames were made and removed.
struct MinigameCounts : engine::EngineService {
    int created = 0;
    int deInits = 0;
    int fadedIn = 0;
    std::vector<float> fades;
    std::vector<game::Minigames> idleHeardBy;  // the minigames the dog told it became idle
};

class TestMinigameBase : public game::IMinigame {
  public:
    bool standardButtons = true;
    void DeInit() override {
        engine::Engine::Current().Service<MinigameCounts>().deInits++;
        world().Destroy(object());
    }
    void OnItemDrag(const game::InteractionItem&) override {}
    void OnItemDrop(const game::InteractionItem&, engine::Vec2) override {}
    void OnItemCancel(const game::InteractionItem&) override {}
    void OnIdleAnimation() override {
        engine::Engine::Current().Service<MinigameCounts>().idleHeardBy.push_back(id);
    }
    void OnActionComplete() override {}
    bool StandardButtonsVisible() override { return standardButtons; }
    void OnEscape() override {}
    bool IsInIdleState() override { return true; }
    void OnFadedIn() override { engine::Engine::Current().Service<MinigameCounts>().fadedIn++; }
    void OnFade(float alpha) override {
        engine::Engine::Current().Service<MinigameCounts>().fades.push_back(alpha);
    }

  protected:
    void Awake() override {
        engine::Engine::Current().Service<MinigameCounts>().created++;
        object().SetKeepOnLoad(true);
    }
};

#define CORE_TEST_MINIGAME(Name)                   \
    class Name : public TestMinigameBase {         \
        ENGINE_COMPONENT(Name)                     \
      public:                                      \
        template <class V>                         \
        void Fields(V& v) {                        \
            IMinigame::Fields(v);                  \
            v("standardButtons", standardButtons); \
        }                                          \
    };
CORE_TEST_MINIGAME(MinigameSleep)
CORE_TEST_MINIGAME(MinigameStd)
CORE_TEST_MINIGAME(MinigameWash)
#undef CORE_TEST_MINIGAME

// Collects the trace events of a test.
class TraceRecorder : public engine::TraceSink {
  public:
    TraceRecorder() { engine::Trace::SetSink(this); }
    ~TraceRecorder() override { engine::Trace::SetSink(nullptr); }
    void Event(std::string_view type, std::initializer_list<engine::TraceField> fields) override {
        events.emplace_back(type);
        for (const engine::TraceField& f : fields)
            if (f.key == "clip")
                if (const auto* clip = std::get_if<std::string_view>(&f.value))
                    sounds.emplace_back(*clip);
    }
    int Count(std::string_view type) const {
        return static_cast<int>(std::count(events.begin(), events.end(), type));
    }
    std::vector<std::string> events;
    std::vector<std::string> sounds;  // clip names of the sounds started
};

// A small game: scene 0 holds the sleeping and care minigames, scene 1 the washing one; the
// game-logic object carries the controller and its managers without pictures or sounds.
class GameFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    // Makes the engine and the game-logic object; Start runs with the first frame.
    void Boot(std::string_view startMinigame = "MinigameStd");
    std::filesystem::path SavePath() const;
    std::string ReadSave() const;           // as UTF-8 text
    std::string ReadSaveBytes() const;      // as stored
    void WriteSave(std::string_view utf8);  // as UTF-16LE with BOM
    void PressKey(engine::Key key);
    // The services of the running engine.
    template <class S>
    S& Service() {
        return t->engine().Service<S>();
    }
    game::MinigameSwitcher& switcher() { return Service<game::MinigameSwitcher>(); }
    game::SavegameService& savegame() { return Service<game::SavegameService>(); }
    game::PlayTime& playTime() { return Service<game::PlayTime>(); }

    std::string seasonYear = "2025";
    bool withPuppy = false;  // a "puppy01" with a Dog in the first scene  // as authored in the
                             // controller's template
    testing_support::TempDir data;
    TraceRecorder trace;
    std::unique_ptr<testing_support::TestEngine> t;
    game::Game* game = nullptr;
};

}  // namespace core_test

/*
 * Follows one engine service from first use to teardown. Looking it up makes nothing, the first
 * Service call constructs it, every frame then runs its three hooks, and the engine's end destroys
 * it. The engine does the constructing, so the probe reports through a global journal pointer.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "support/TestSupport.h"

using namespace engine;

namespace {
std::vector<std::string>* g_journal = nullptr;

struct Probe : EngineService {
    explicit Probe(Engine& e) : created(e.frame()) {}
    std::int64_t created;
    void OnFrameStart(Engine&) override { g_journal->push_back("start"); }
    void OnBeforeRender(Engine&) override { g_journal->push_back("render"); }
    void OnFrameEnd(Engine&) override { g_journal->push_back("end"); }
    ~Probe() override { g_journal->push_back("gone"); }
};
}  // namespace

TEST(EngineService, MadeOnceOnFirstUseHookedEveryFrameAndGoneWithTheEngine) {
    std::vector<std::string> journal;
    g_journal = &journal;
    {
        // The inner scope ends the engine while journal is still alive, so the destructor's entry
        // can be read below.
        testing_support::TestEngine t;
        EXPECT_EQ(t.engine().FindService<Probe>(), nullptr);
        Probe& p = t.engine().Service<Probe>();
        EXPECT_EQ(&t.engine().Service<Probe>(), &p);
        t.Frames(2);
        EXPECT_EQ(journal,
                  (std::vector<std::string>{"start", "render", "end", "start", "render", "end"}));
        journal.clear();
    }
    EXPECT_EQ(journal, std::vector<std::string>{"gone"});
    g_journal = nullptr;
}

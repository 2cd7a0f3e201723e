/*
 * Checks how competing requests for input focus are settled. Requests made during a frame are only
 * collected; when the frame runs, one winner is chosen and told through OnGetFocus. The winner
 * holds the focus until it is released, and requests made meanwhile are refused. The requesters
 * share one list of names, so a test can read who was granted focus and in which order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/FocusManager.h"
#include "gui/FocusReceiver.h"
#include "platform/Log.h"
#include "support/TestSupport.h"

using game::FocusManager;
using game::FocusPriority;

namespace {

// Records the grants it hears and acts only on its own priority, as handlers must.
class Requester : public engine::Component, public game::FocusReceiver {
    ENGINE_COMPONENT(Requester)
  public:
    FocusPriority priority = FocusPriority::Dog;
    std::vector<std::string>* log = nullptr;
    // When true, the focus is given back inside the grant itself, so it is free again once the
    // frame ends. False keeps it held, as during a drag.
    bool release = true;
    void OnGetFocus() override {
        // The manager already reports the winner's priority while handlers run, which lets a
        // handler recognise a grant meant for somebody else.
        if (FocusManager::GetFocusPriority() != priority)
            return;
        log->push_back(object().name());
        if (release)
            FocusManager::ReleaseFocus(&object());
    }
};

class Focus : public ::testing::Test {
  protected:
    Requester& Make(const std::string& name, FocusPriority priority, bool release = true) {
        auto& r = t.world().CreateObject(name).AddComponent<Requester>();
        r.priority = priority;
        // Must be set before a frame runs, because OnGetFocus writes through this pointer without
        // testing it.
        r.log = &granted;
        r.release = release;
        return r;
    }
    // Without a z index the request carries kNoZIndex, and equal priorities are then decided by
    // request order.
    void Request(Requester& r, int z = game::FocusObject::kNoZIndex) {
        FocusManager::RequestFocus(r.object(), r.priority, z);
    }
    testing_support::TestEngine t;
    std::vector<std::string> granted;
};

TEST_F(Focus, BestRequestWinsAtTheEndOfTheFrame) {
    struct Case {
        const char* name;
        int firstPriority, firstZ, secondPriority, secondZ;
        const char* winner;
    };
    constexpr int none = game::FocusObject::kNoZIndex;
    // The larger priority number wins, so 15 beats 1. On equal priorities the larger z wins: 7
    // beats 5 whichever request came first. With no z on either side the first request stays.
    const Case cases[] = {
        {"HUD over the puppy", 1, none, 15, none, "b"},
        {"equal priority keeps the first", 5, none, 5, none, "a"},
        {"equal priority, higher z wins", 5, 7, 5, 5, "a"},
        {"equal priority, higher z wins in any order", 5, 5, 5, 7, "b"},
    };
    for (const Case& c : cases) {
        granted.clear();
        auto& a = Make("a", static_cast<FocusPriority>(c.firstPriority));
        auto& b = Make("b", static_cast<FocusPriority>(c.secondPriority));
        Request(a, c.firstZ);
        Request(b, c.secondZ);
        EXPECT_TRUE(granted.empty()) << c.name;  // nothing acts before the resolution
        t.Frames(1);
        EXPECT_EQ(granted, (std::vector<std::string>{c.winner})) << c.name;
        EXPECT_TRUE(FocusManager::IsFocusEmpty()) << c.name;
        // Removes both requesters and runs a frame, so the next case starts with no old receivers
        // of the same names.
        t.world().Destroy(a.object());
        t.world().Destroy(b.object());
        t.Frames(1);
    }
}

TEST_F(Focus, HeldFocusRefusesOtherRequestsUntilReleased) {
    auto& drag = Make("drag", FocusPriority::InventoryItem, /*release=*/false);
    auto& hud = Make("hud", FocusPriority::HUD);
    EXPECT_EQ(FocusManager::GetFocusPriority(), FocusPriority::NoObject);
    Request(drag);
    t.Frames(1);
    EXPECT_EQ(FocusManager::GetFocusPriority(), FocusPriority::InventoryItem);
    // Refused although it comes from another priority, because the drag has not released its
    // focus.
    Request(hud);
    t.Frames(1);
    EXPECT_EQ(granted, (std::vector<std::string>{"drag"}));
    FocusManager::ReleaseFocus(&hud.object());  // not the holder: nothing changes
    EXPECT_FALSE(FocusManager::IsFocusEmpty());
    // A null object releases the focus whoever holds it; the drag never gave it back itself.
    FocusManager::ReleaseFocus(nullptr);
    Request(hud);
    t.Frames(1);
    EXPECT_EQ(granted, (std::vector<std::string>{"drag", "hud"}));
}

TEST_F(Focus, UnlockTakesEffectAfterTheNextResolution) {
    auto& dog = Make("dog", FocusPriority::Dog);
    // Locked before the request, so the frame grants nothing.
    FocusManager::Lock(true);
    Request(dog);
    t.Frames(1);
    EXPECT_TRUE(granted.empty());
    FocusManager::Lock(false);
    Request(dog);  // same frame as the unlock: still refused
    t.Frames(1);
    EXPECT_TRUE(granted.empty());
    EXPECT_FALSE(FocusManager::IsLocked());
    // The frame above completed the unlock, so only this third request can succeed.
    Request(dog);
    t.Frames(1);
    EXPECT_EQ(granted, (std::vector<std::string>{"dog"}));
}

TEST_F(Focus, WinnerWithoutHandlerIsReportedAndNoObjectRequestIsNeverChosen) {
    engine::ScopedLogCapture log;
    // Has no FocusReceiver component, so nothing can answer a grant.
    auto& silent = t.world().CreateObject("silent");
    // With the NoObject priority the request is passed over even though it has no rival.
    FocusManager::RequestFocus(silent, FocusPriority::NoObject);
    t.Frames(1);
    EXPECT_TRUE(FocusManager::IsFocusEmpty());
    FocusManager::RequestFocus(silent, FocusPriority::World);
    t.Frames(1);
    // The same object does win with a real priority, and the missing handler is reported as an
    // error.
    EXPECT_TRUE(log.Contains("OnGetFocus", engine::LogLevel::Error));
    const game::FocusObject request{FocusPriority::HUD, silent.handle(), 3};
    EXPECT_EQ(request.ToString(), "FocusObject: gameObject=silent priority=HUD zIndex=3");
}

}  // namespace

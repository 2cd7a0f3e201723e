#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/World.h"
#include "support/TestSupport.h"

using namespace engine;

namespace {

// Counts the GUI passes it takes part in.
class GuiCounter : public Component {
    ENGINE_COMPONENT(GuiCounter)
  public:
    int passes = 0;

  protected:
    void OnGui() override { ++passes; }
};

TEST(GuiPass, ADestroyedComponentIsNeverCalledAgain) {
    testing_support::TestEngine t;
    SceneObject& hud = t.world().CreateObject("hud");
    auto& first = hud.AddComponent<GuiCounter>();
    t.Frames(1);
    ASSERT_EQ(first.passes, 1);
    t.world().Destroy(first);
    t.Frames(1);  // destroyed at the end of this frame, after its last pass
    // A newcomer of the same size takes the freed memory; a stale entry of the first one in the
    // pass's list would call it a second time each pass.
    auto& second = hud.AddComponent<GuiCounter>();
    t.Frames(3);
    EXPECT_EQ(second.passes, 3);
    EXPECT_EQ(hud.GetComponents<GuiCounter>().size(), 1u);
}

}  // namespace

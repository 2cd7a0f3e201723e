#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/ItemData.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "seasons/UserDecoManager.h"
#include "seasons/UserDecoObject.h"
#include "support/TestSupport.h"

namespace game {
namespace {

// A decoratable object that takes the items it lists and remembers what it was given.
class Rug : public UserDecoObject {
    ENGINE_COMPONENT(Rug)
  public:
    template <class V>
    void Fields(V& v) {
        BaseFields(v);
    }
    bool OnSetItem(std::string_view itemId) override {
        if (itemId.rfind("rug_", 0) != 0)
            return false;
        applied.emplace_back(itemId);
        return true;
    }
    std::vector<std::string> applied;
};

ItemUserDeco Deco(const char* id, bool start) {
    ItemUserDeco item;
    item.id = id;
    item.roomStart = start;
    return item;
}

class UserDecoManagerTest : public ::testing::Test {
  protected:
    UserDecoManagerTest() {
        manager = &t.world().CreateObject("seasons").AddComponent<UserDecoManager>();
        t.Frames(1);
        manager->SetRoom(DecoRoom::start);
    }
    Rug& AddRug(const char* id) {
        Rug& rug = t.world().CreateObject(id).AddComponent<Rug>();
        rug.id = id;
        rug.room = DecoRoom::start;
        t.Frames(1);
        return rug;
    }
    testing_support::TestEngine t;
    UserDecoManager* manager = nullptr;
};

TEST_F(UserDecoManagerTest, ADroppedDecorationGoesToTheObjectThatTakesItAndIsStored) {
    Rug& rug = AddRug("start_rug");
    manager->OnSetItem(Deco("lamp_moon", true));  // no object takes it
    manager->OnSetItem(Deco("rug_red", true));
    manager->OnSetItem(Deco("rug_blue", false));  // not for this room
    EXPECT_EQ(rug.applied, std::vector<std::string>{"rug_red"});
    EXPECT_EQ(manager->GetSaveData(), "start_rug|rug_red/");
}

TEST_F(UserDecoManagerTest, AnObjectOfALaterSceneGetsItsStoredDecorationWhenItRegisters) {
    std::string error;
    ASSERT_TRUE(manager->SetSaveData(8, "start_rug|rug_stars/other|rug_red/", error));
    Rug& rug = AddRug("start_rug");
    EXPECT_EQ(rug.applied, std::vector<std::string>{"rug_stars"});
}

}  // namespace
}  // namespace game

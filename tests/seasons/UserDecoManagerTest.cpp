/*
 * Checks how decorations chosen by the player reach objects in a room and how the choice is
 * stored. The manager offers a dropped item to the room's objects, and the one that accepts it
 * gets its id and the item's id written to the save data; an object that appears later is given
 * its stored item. One fixture uses a recording object, the other a real model object that creates
 * copies from template files and hides the object it replaces.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "items/ItemData.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "seasons/UserDecoManager.h"
#include "seasons/UserDecoModel.h"
#include "seasons/UserDecoObject.h"
#include "support/TestSupport.h"

namespace game {
namespace {

// A decoratable object that takes the items it lists and remembers what it was given.
class Rug : public UserDecoObject {
    ENGINE_COMPONENT(Rug)
  public:
    // Hands over the base fields alone; the applied list is a record for the tests and not
    // authored data.
    template <class V>
    void Fields(V& v) {
        BaseFields(v);
    }
    // The return value tells the manager whether this object took the item, and a refused item is
    // not stored. rfind with position 0 matches at the start only: "rug_red" is taken, "lamp_moon"
    // is not.
    bool OnSetItem(std::string_view itemId) override {
        if (itemId.rfind("rug_", 0) != 0)
            return false;
        // emplace_back builds the string in place; push_back would not compile, because the
        // conversion from string_view to string is explicit.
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
        // Id and room must be set before the frame below, in which the object registers: the
        // stored decoration is looked up by this id.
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
    // Of these three drops one has an effect. The lamp is refused by the rug, and the blue rug is
    // not marked for the start room, so it never reaches the object.
    manager->OnSetItem(Deco("lamp_moon", true));  // no object takes it
    manager->OnSetItem(Deco("rug_red", true));
    manager->OnSetItem(Deco("rug_blue", false));  // not for this room
    EXPECT_EQ(rug.applied, std::vector<std::string>{"rug_red"});
    EXPECT_EQ(manager->GetSaveData(), "start_rug|rug_red/");
}

TEST_F(UserDecoManagerTest, AnObjectOfALaterSceneGetsItsStoredDecorationWhenItRegisters) {
    std::string error;
    // The save data is read while no object exists yet. The entry for "other" has no object to go
    // to and does not disturb the rug's.
    ASSERT_TRUE(manager->SetSaveData(8, "start_rug|rug_stars/other|rug_red/", error));
    Rug& rug = AddRug("start_rug");
    EXPECT_EQ(rug.applied, std::vector<std::string>{"rug_stars"});
}

// A rug with two looks made from templates, and the room's own rug that either replaces.
class RugModelTest : public ::testing::Test {
  protected:
    RugModelTest() {
        // The template files are written before the engine is created with this directory as its
        // data directory. That is why the engine is an optional here, filled in by emplace.
        std::filesystem::create_directories(data.path() / "templates");
        for (const char* name : {"RugRed", "RugBlue"})
            std::ofstream(data.path() / "templates" / (std::string(name) + ".json"))
                << R"({"name": ")" << name << R"(", "components": []})";
        engine::EngineConfig config;
        config.dataDir = data.path();
        t.emplace(config);
        manager = &t->world().CreateObject("seasons").AddComponent<UserDecoManager>();
        roomRug = &t->world().CreateObject("room_rug");
        engine::SceneObject& place = t->world().CreateObject("start_rug");
        place.transform().SetPosition({1, 0, 2});
        rug = &place.AddComponent<UserDecoModel>();
        rug->id = "start_rug";
        rug->room = DecoRoom::start;
        rug->replaces = "room_rug";
        for (const char* look : {"RugRed", "RugBlue"}) {
            UserDecoModelVariation& v = rug->variations.emplace_back();
            // Comparing with a std::string compares the characters; two plain literals would be
            // compared by address.
            v.itemID = look == std::string("RugRed") ? "rug_red" : "rug_blue";
            v.decoTemplate.path = std::string("templates/") + look + ".json";
        }
        t->Frames(1);
        manager->SetRoom(DecoRoom::start);
    }
    // How many copies of each look are in the room.
    std::pair<int, int> Copies() {
        int red = 0, blue = 0;
        for (engine::SceneObject* o : t->world().objects()) {
            // Each comparison adds 0 or 1. A copy is recognised by the name in its template file,
            // so a leftover from an earlier look would be counted too.
            red += o->name() == "RugRed";
            blue += o->name() == "RugBlue";
        }
        return {red, blue};
    }
    // Declared before the engine and so destroyed after it: the directory outlives the engine that
    // reads from it.
    testing_support::TempDir data;
    std::optional<testing_support::TestEngine> t;
    UserDecoManager* manager = nullptr;
    UserDecoModel* rug = nullptr;
    engine::SceneObject* roomRug = nullptr;
};

TEST_F(RugModelTest, AnotherLookReplacesTheCopyOfTheFirstAndTheSameLookKeepsIt) {
    manager->OnSetItem(Deco("rug_red", true));
    t->Frames(1);
    ASSERT_NE(rug->actTemplate(), nullptr);
    engine::SceneObject* red = rug->actTemplate();
    // The copy appears where the decoratable object stands, and the room's own rug is switched
    // off, not destroyed, so its pointer stays usable.
    EXPECT_EQ(red->transform().position(), (engine::Vec3{1, 0, 2}));
    EXPECT_FALSE(roomRug->activeSelf());
    EXPECT_EQ(Copies(), (std::pair{1, 0}));

    manager->OnSetItem(Deco("rug_red", true));
    t->Frames(1);
    // The same pointer shows that the copy was kept and not rebuilt. After the blue rug is set
    // below, the red copy is gone and this pointer must not be used any more.
    EXPECT_EQ(rug->actTemplate(), red);
    EXPECT_EQ(Copies(), (std::pair{1, 0}));

    manager->OnSetItem(Deco("rug_blue", true));
    t->Frames(1);
    ASSERT_NE(rug->actTemplate(), nullptr);
    EXPECT_EQ(rug->actTemplate()->name(), "RugBlue");
    EXPECT_EQ(rug->actID(), "rug_blue");
    EXPECT_EQ(Copies(), (std::pair{0, 1}));
    // The stored choice is replaced in place, not added to.
    EXPECT_EQ(manager->GetSaveData(), "start_rug|rug_blue/");
}

}  // namespace
}  // namespace game

/*
 * Checks that changing scenes drops cached pictures that no remaining object holds. A poster
 * component loads its picture on waking and keeps it; the test opens two scenes together, replaces
 * both with a third and asks the cache what is left.
 */
#include <gtest/gtest.h>

#include "platform/DataFolderEngine.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/image/TextureCache.h"
#include "platform/image/TextureIo.h"

using namespace engine;

namespace {

// Holds a picture from the data folder while it lives.
class Poster : public Component {
    ENGINE_COMPONENT(Poster)
  public:
    std::string picture;
    TexturePtr texture;
    template <class V>
    void Fields(V& v) {
        v("picture", picture);
    }

  protected:
    // Needs picture filled in from the scene file first, which Fields makes possible by naming it.
    void Awake() override { texture = Engine::Current().Service<TextureCache>().Load(picture); }
};

struct SceneChangeFixture : ::testing::Test, DataFolderEngine {
    ScopedLogCapture log;
};

}  // namespace

TEST_F(SceneChangeFixture, PicturesOnlyTheCacheHoldsGoWhenASceneReplacesTheOpenOne) {
    // Comes before the loads, because the scene files name the component by its type.
    t->engine().components().Register<Poster>();
    for (const char* name : {"a", "kept", "b"})
        ASSERT_TRUE(WritePngFile(Texture(name, 2, 2), data.path() / (std::string(name) + ".png")));
    Write("scenes/build.json", R"({"scenes": ["menu", "room", "garden"]})");
    Write("scenes/menu.scene.json", R"({"objects": [
        {"name": "poster", "components": [{"type": "Poster", "picture": "a.png"}]},
        {"name": "keeper", "keepOnLoad": true,
         "components": [{"type": "Poster", "picture": "kept.png"}]}]})");
    Write("scenes/room.scene.json", R"({"objects": [{"name": "room"}]})");
    Write("scenes/garden.scene.json", R"({"objects": [
        {"name": "garden", "components": [{"type": "Poster", "picture": "b.png"}]}]})");
    auto& scenes = t->engine().scenes();
    auto& cache = t->engine().Service<TextureCache>();
    ASSERT_TRUE(scenes.LoadBuildList());
    ASSERT_TRUE(scenes.LoadSceneNow(0));
    // Index 2 is garden in the build list. Additive keeps the menu open beside it, so the three
    // pictures are held at once.
    ASSERT_TRUE(scenes.LoadSceneNow(2, LoadSceneMode::Additive));
    EXPECT_TRUE(cache.Contains("a.png") && cache.Contains("kept.png") && cache.Contains("b.png"));
    ASSERT_TRUE(scenes.LoadSceneNow(1));  // the room replaces the menu and the garden
    EXPECT_FALSE(cache.Contains("a.png"));
    EXPECT_FALSE(cache.Contains("b.png"));
    EXPECT_TRUE(cache.Contains("kept.png")) << "the object kept across loads still shows it";
    // The message is evaluated on failure alone, so front() is not called on an empty log.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
}

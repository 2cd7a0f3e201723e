/*
 * Builds a small game on disk and starts it for the tests. SetUp fills a temporary data folder
 * with two scenes, three minigame templates and copied pictures and sounds; Boot then makes an
 * engine on that folder, registers the component types, loads scene 0 and creates the game-logic
 * object from JSON text. Boot runs no frame, so a test can still place a savegame or change
 * components before the game starts. The other methods read and write that savegame or press a
 * key, and they need the engine Boot made.
 */
#include "core/CoreFixture.h"

#include "camera/CameraComponents.h"
#include "core/CoreComponents.h"
#include "dog/Dog.h"
#include "dog/DogComponents.h"
#include "items/ItemsComponents.h"
#include "platform/Files.h"
#include "platform/audio/AudioSource.h"

namespace core_test {

namespace {
// Makes the parent folders first, because an ofstream does not create them. Binary mode keeps line
// ends as they are given.
void Write(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}
}  // namespace

void GameFixture::SetUp() {
    const auto& d = data.path();
    const auto assets = testing_support::AssetsDir();
    // The copies below create only their last folder, so textures and audio must exist beforehand.
    std::filesystem::create_directories(d / "textures");
    std::filesystem::create_directories(d / "audio");
    std::filesystem::copy(assets / "textures/hud", d / "textures/hud");
    std::filesystem::copy(assets / "audio/ui", d / "audio/ui");
    // The order of this list gives the scene numbers: a is 0 and b is 1. The templates refer to
    // these numbers, and their dogPosition names an object in that scene, spot in a and tub in b.
    Write(d / "scenes/build.json", R"({"scenes": ["a", "b"]})");
    Write(d / "scenes/a.scene.json",
          R"({"objects": [{"name": "spot", "transform": {"position": [1, 0, 2]}}]})");
    Write(d / "scenes/b.scene.json", R"({"objects": [{"name": "tub"}]})");
    Write(d / "templates/sleep.json",
          R"({"name": "sleep", "components": [{"type": "MinigameSleep", "id": "MinigameSleep",
              "scene": 0, "dogPosition": "spot", "standardButtons": false}]})");
    Write(d / "templates/std.json",
          R"({"name": "std", "components": [{"type": "MinigameStd", "id": "MinigameStd",
              "scene": 0, "dogPosition": "spot"}]})");
    Write(d / "templates/wash.json",
          R"({"name": "wash", "components": [{"type": "MinigameWash", "id": "MinigameWash",
              "scene": 1, "dogPosition": "tub"}]})");
}

// Set seasonYear and withPuppy before calling this, as both are read here. The date is Easter
// Sunday 2025, so with the default year the Easter season is active. A second call replaces the
// engine; the data folder stays.
void GameFixture::Boot(std::string_view startMinigame) {
    engine::EngineConfig config;
    config.dataDir = data.path();
    config.date = engine::DateTime{2025, 4, 20};
    t = std::make_unique<testing_support::TestEngine>(config);
    auto& registry = t->engine().components();
    // The JSON names components by type, so the types are registered before the scene and the
    // game-logic object are read.
    game::RegisterCoreComponents(registry);
    game::RegisterDogComponents(registry);
    game::RegisterItemsComponents(registry);
    game::RegisterCameraComponents(registry);
    registry.Register<engine::AudioSource>();
    registry.Register<MinigameSleep>();
    registry.Register<MinigameStd>();
    registry.Register<MinigameWash>();
    ASSERT_TRUE(t->engine().scenes().LoadBuildList());
    ASSERT_TRUE(t->engine().scenes().LoadSceneNow(0));
    if (withPuppy)
        t->world().CreateObject("puppy01").AddComponent<game::Dog>();
    // The text is joined from pieces: startMinigame goes inside quotes, while seasonYear is
    // inserted bare and becomes a number, so it must be valid as a JSON number.
    const std::string global = R"({"name": "global", "components": [
        {"type": "Game", "startMinigame": ")" +
                               std::string(startMinigame) +
                               R"(", "season": "easter", "seasonYear": )" + seasonYear + R"(,
         "savegameName": "save.txt", "minigames": [
             {"id": "MinigameSleep", "template": "templates/sleep.json"},
             {"id": "MinigameStd", "template": "templates/std.json"},
             {"id": "MinigameWash", "template": "templates/wash.json"}]},
        {"type": "Progress", "xpForFirstGift": 100, "xpForAdditionalGift": 150,
         "barFillTime": 1, "barClearTime": 0.5,
         "texNeedFood": "textures/hud/need_food.png", "texNeedFun": "textures/hud/need_fun.png",
         "texNeedClean": "textures/hud/need_clean.png", "texNeedLove": "textures/hud/need_love.png",
         "texFood": "textures/hud/ok_food.png", "texFun": "textures/hud/ok_fun.png",
         "texClean": "textures/hud/ok_clean.png", "texLove": "textures/hud/ok_love.png",
         "soundBell": "audio/ui/bell.wav", "soundXP": "audio/ui/xp.wav",
         "soundNeed": "audio/ui/need.wav"},
        {"type": "AudioSource", "playOnAwake": false},
        {"type": "Items", "itemsToy": [{"id": "toy_bone", "consumable": false}]},
        {"type": "ScreenOverlay", "fadeTime": 0.5},
        {"type": "Map", "fadeTime": 0.25},
        {"type": "Help", "fadeTime": 0.25,
         "styleBtnClose": {"normal": {"background": "textures/hud/btn_close.png"},
                           "fixedWidth": 80, "fixedHeight": 80},
         "offsetBtnClose": [12, 12]},
        {"type": "HUD",
         "styleBtnHelp": {"normal": {"background": "textures/hud/btn_help.png"},
                          "fixedWidth": 80, "fixedHeight": 80, "margin": {"right": 200, "top": 12}},
         "styleBtnDeco": {"normal": {"background": "textures/hud/btn_deco.png"},
                          "fixedWidth": 80, "fixedHeight": 80, "margin": {"right": 106, "top": 12}},
         "styleBtnInteraction": {"fixedWidth": 70, "fixedHeight": 60,
                                 "margin": {"right": 30, "top": 20}},
         "styleBtnMap": {"normal": {"background": "textures/hud/btn_map.png"},
                         "fixedWidth": 80, "fixedHeight": 80, "margin": {"right": 12, "top": 12}}}
        ]})";
    engine::SceneObject* root = t->engine().loader().InstantiateText(global, "global");
    ASSERT_NE(root, nullptr);
    // The controller has to outlive the change from scene 0 to scene 1.
    root->SetKeepOnLoad(true);
    game = root->GetComponent<game::Game>();
    ASSERT_NE(game, nullptr);
}

std::filesystem::path GameFixture::SavePath() const {
    return t->saveDir() / "save.txt";
}

std::string GameFixture::ReadSave() const {
    return engine::files::ReadUtf16Text(SavePath()).data;
}

std::string GameFixture::ReadSaveBytes() const {
    return engine::files::ReadAll(SavePath()).data;
}

// Call it between Boot and the first frame, since the game loads its savegame in that frame. It
// returns void because ASSERT_TRUE works only in such functions.
void GameFixture::WriteSave(std::string_view utf8) {
    ASSERT_TRUE(engine::files::WriteUtf16Text(t->saveDir() / "save.txt", utf8));
}

// One frame runs with the key down and none after the release, so the test sees the state straight
// after the press was handled.
void GameFixture::PressKey(engine::Key key) {
    t->input().Push(engine::KeyDown{key});
    t->Frames(1);
    t->input().Push(engine::KeyUp{key});
}

}  // namespace core_test

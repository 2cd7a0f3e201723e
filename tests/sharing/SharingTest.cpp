/*
 * Runs the sharing features against a headless engine and checks what reaches the device, the log
 * and the scene. Tests put their input in place first: a photo in the save folder, pictures in the
 * data folder, or a template loaded by the ExtraInfo fixture. They then call the component
 * directly and read back shared items, opened addresses, copied files or panel text. Each test has
 * its own TestEngine, so the language, the date and single-instance components do not carry over
 * between tests. Where a failure is expected, a log capture is opened before the call that causes
 * it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "loca/LocaComponents.h"
#include "loca/LocaManager.h"
#include "loca/XMLFileReader.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/device/DeviceServices.h"
#include "platform/image/PngCodec.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiComponents.h"
#include "sharing/ExtraInfoModule.h"
#include "sharing/Facebook.h"
#include "sharing/LoadImage.h"
#include "sharing/NativeShare.h"
#include "sharing/PrivacyPolicy.h"
#include "sharing/SharingComponents.h"
#include "sharing/TextWrap.h"
#include "support/TestSupport.h"

using testing_support::TempDir;
using testing_support::TestEngine;

namespace {

// The date is fixed because the gallery file name is built from it;
// SavingTwiceInOneSecondKeepsTheFirstCopy spells out the resulting name, so a change here must be
// made there too.
engine::EngineConfig German(std::filesystem::path dataDir = {}) {
    engine::EngineConfig config;
    config.language = engine::SystemLanguage::German;
    config.date = engine::DateTime{2025, 5, 1, 14, 3, 9};
    config.dataDir = std::move(dataDir);
    return config;
}

// The locale list is filled in while the construction scope is still open, so the object is woken
// at the scope's end with its settings already in place.
void AddLoca(TestEngine& t, std::vector<std::string> supported = {"en", "de"}) {
    engine::World::ConstructionScope scope(t.world());
    engine::SceneObject& object = t.world().CreateObject("loca");
    object.AddComponent<game::XMLFileReader>();
    object.AddComponent<game::LocaManager>().supportedLocales = std::move(supported);
    scope.WakeOnExit(object);
}

// A 4 by 4 picture needs 16 pixels of four bytes; all 64 bytes are 255, which gives opaque white.
std::string Photo() {
    std::vector<std::uint8_t> rgba(16 * 4, 255);
    return engine::EncodePng(4, 4, rgba).bytes;
}

// No construction scope is used here, so callers set the component's fields only after it has been
// added. The world owns the component, and the reference must not outlive the engine.
template <class T>
T& Make(TestEngine& t, const char* name = "object") {
    return t.world().CreateObject(name).AddComponent<T>();
}

}  // namespace

TEST(NativeShare, SharingCopiesThePhotoIntoThePicturesFolderWithTheMessage) {
    TestEngine t(German());
    AddLoca(t);
    TempDir pictures;
    auto& device = t.engine().Service<engine::DeviceServices>();
    device.SetPicturesFolder(pictures.path());
    auto& share = Make<game::NativeShare>(t);
    share.storeUrl = "https://store.example/pupteria";

    engine::ScopedLogCapture log;
    share.ShareScreenshotWithText();  // no photo yet
    EXPECT_TRUE(log.Contains("no such picture", engine::LogLevel::Error));
    // A failed share must leave nothing behind in the pictures folder, not even an empty file.
    EXPECT_TRUE(std::filesystem::is_empty(pictures.path()));

    ASSERT_TRUE(engine::files::AtomicReplace(t.saveDir() / "Screenshot.png", Photo()));
    share.ShareScreenshotWithText();
    EXPECT_EQ(share._sharedMessage,
              game::LocaManager::GetString("SHAREMESSAGE") + " https://store.example/pupteria");
    // The comparison above would also hold if both sides carried the same marker for a missing
    // text. Searching backwards from position 0 tests only the start of the message.
    EXPECT_EQ(share._sharedMessage.rfind("UNKNOWN_LOCA_", 0), std::string::npos);
    ASSERT_EQ(device.shares().size(), 1u);
    EXPECT_EQ(device.shares()[0].copiedTo, pictures.path() / "Screenshot.png");
    EXPECT_TRUE(
        log.Contains("The photo was saved as " + (pictures.path() / "Screenshot.png").string()));
}

TEST(NativeShare, SavingTwiceInOneSecondKeepsTheFirstCopy) {
    TestEngine t(German());
    TempDir pictures;
    t.engine().Service<engine::DeviceServices>().SetPicturesFolder(pictures.path());
    auto& share = Make<game::NativeShare>(t);
    ASSERT_TRUE(engine::files::AtomicReplace(t.saveDir() / "Screenshot.png", Photo()));

    const auto first = share.SaveToGallery();
    // The name holds the configured date with each part padded: month 5, day 1, 14:03:09 becomes
    // 2025-05-01T14:03:09. No frame is run between the two saves, so the second one asks for the
    // same name.
    EXPECT_EQ(first, pictures.path() / "Pupteria" / "Pupteria-Screenshot2025-05-01T14:03:09.png");
    EXPECT_EQ(engine::files::ReadAll(first).data, Photo());
    // The photo gets different bytes, so that an overwritten first copy would show in the last
    // check.
    ASSERT_TRUE(engine::files::AtomicReplace(t.saveDir() / "Screenshot.png", "other"));
    engine::ScopedLogCapture log;
    // A failed save is reported by an empty path and a logged error; the exception does not reach
    // the caller.
    EXPECT_TRUE(share.SaveToGallery().empty());
    EXPECT_TRUE(log.Contains("Catched Exception: ", engine::LogLevel::Error));
    EXPECT_EQ(engine::files::ReadAll(first).data, Photo());
}

TEST(Links, PrivacyPageFollowsTheLanguageAndSocialPageOpens) {
    struct Case {
        engine::SystemLanguage device;
        const char* opened;
    } cases[] = {
        {engine::SystemLanguage::German, "https://maker.example/datenschutz"},
        {engine::SystemLanguage::French, "https://maker.example/privacy"},
        {engine::SystemLanguage::Japanese, "https://maker.example/privacy"},
    };
    // The language is part of the engine's configuration, so each case needs an engine of its own.
    for (const Case& c : cases) {
        engine::EngineConfig config;
        config.language = c.device;
        TestEngine t(config);
        // French and Japanese are among the supported locales here, which shows that the English
        // page is chosen for them by the policy and not because the locale is unsupported.
        AddLoca(t, {"en", "de", "fr", "jp"});
        auto& policy = Make<game::PrivacyPolicy>(t);
        policy.privacyPolicyDe = "https://maker.example/datenschutz";
        policy.privacyPolicyEn = "https://maker.example/privacy";
        EXPECT_TRUE(policy.ShowPrivacyPolicy());
        EXPECT_EQ(t.device().openedUrls(), std::vector<std::string>{c.opened});
    }
}

TEST(Links, TheSocialPageOpensOnlyAWebAddress) {
    TestEngine t;
    auto& page = Make<game::Facebook>(t, "facebook");
    EXPECT_EQ(game::Facebook::instance(), &page);
    page.urlBrowser = "javascript:alert(1)";
    engine::ScopedLogCapture log;
    EXPECT_FALSE(page.Show());
    page.urlBrowser = "https://social.example/pupteria";
    EXPECT_TRUE(page.Show());
    // Comparing the whole list also proves that the refused address never reached the device.
    EXPECT_EQ(t.device().openedUrls(), std::vector<std::string>{"https://social.example/pupteria"});
}

TEST(LoadImage, LoadersOfOnePictureShareItAndAMissingOneStaysBlack) {
    TempDir data;
    std::filesystem::create_directories(data.path() / "streaming");
    // The loader finds its file by the name of the image type, here MainBG, in the streaming
    // folder below the data folder.
    ASSERT_TRUE(engine::files::AtomicReplace(data.path() / "streaming/MainBG.png", Photo()));
    TestEngine t(German(data.path()));
    // The Image and the image type must be set before the loader wakes. The scope ends as the
    // lambda returns, so the caller gets a loader that has already tried to load.
    auto add = [&](game::ImageType type) -> game::LoadImage& {
        engine::World::ConstructionScope scope(t.world());
        engine::SceneObject& object = t.world().CreateObject("picture");
        object.AddComponent<engine::Image>();
        auto& loader = object.AddComponent<game::LoadImage>();
        loader.imageType = type;
        scope.WakeOnExit(object);
        return loader;
    };
    auto& first = add(game::ImageType::MainBG);
    auto& second = add(game::ImageType::MainBG);
    ASSERT_NE(first.shown(), nullptr);
    // The pointers are compared, not the pixels: both loaders must hold the very same texture.
    EXPECT_EQ(first.shown(), second.shown());
    EXPECT_EQ(first.GetComponent<engine::Image>()->color, engine::Color::White());

    engine::ScopedLogCapture log;
    auto& missing = add(game::ImageType::Loading1);
    EXPECT_EQ(missing.shown(), nullptr);
    const engine::Color black{0, 0, 0, 1};
    EXPECT_EQ(missing.GetComponent<engine::Image>()->color, black);
    EXPECT_TRUE(log.Contains("Loading1", engine::LogLevel::Error));

    // Make adds no Image, so this loader has nothing to draw on and must say so by the object's
    // name.
    Make<game::LoadImage>(t, "bare");
    EXPECT_TRUE(log.Contains("LoadImage on 'bare' has no picture element"));
}

class ExtraInfo : public ::testing::Test {
  protected:
    // The component types are registered before the template is instantiated, since the loader has
    // to know the types it names. If loading fails, module stays null, which the tests that use it
    // check first.
    ExtraInfo() {
        engine::RegisterUiComponents(t.engine().components());
        game::RegisterSharingComponents(t.engine().components());
        root = t.engine().loader().Instantiate("templates/sharing/extrainfo.json");
        module = root ? root->GetComponent<game::ExtraInfoModule>() : nullptr;
    }
    // Invokes the handlers directly, without pointer input. A name that matches no button does
    // nothing, so the checks after the call have to notice it.
    void Click(const char* name) {
        for (engine::SceneObject* panel : {module->extraInfoPanel(), module->showInfoPanel()})
            for (auto* button : panel->GetComponentsInChildren<engine::Button>(true))
                if (button->object().name() == name)
                    button->onClick.Invoke();
    }
    TestEngine t;
    engine::SceneObject* root = nullptr;
    game::ExtraInfoModule* module = nullptr;
};

TEST_F(ExtraInfo, TheThreeButtonsShowTheShippedTexts) {
    ASSERT_NE(module, nullptr);
    module->btnShowExtraInfoPanel.get()->GetComponent<engine::Button>()->onClick.Invoke();
    ASSERT_TRUE(module->extraInfoPanel()->activeSelf());
    for (const char* button : {"btnPermissionList", "btnPersonalInfo", "btnInfoList"}) {
        Click(button);
        // This refers to the live text, which closing the panel empties, so it has to be checked
        // before CloseShowInfoPanel.
        const std::string& shown = module->txtContent->text;
        EXPECT_NE(shown.find("Pupteria"), std::string::npos) << button;
        EXPECT_NE(shown.find("cross-promotion"), std::string::npos) << button;
        EXPECT_FALSE(module->extraInfoPanel()->activeSelf());
        EXPECT_TRUE(module->showInfoPanel()->activeSelf());
        // Moved away from 1 so that the reset on closing can be seen.
        module->sbContentScrollbar->SetValue(0.2f);
        module->CloseShowInfoPanel();
        EXPECT_EQ(module->sbContentScrollbar->value(), 1);
        EXPECT_TRUE(module->txtContent->text.empty());
        EXPECT_TRUE(module->extraInfoPanel()->activeSelf());
    }
    module->SetContentString("kept");
    engine::ScopedLogCapture log;
    // For an unknown name the panel still opens, but the previous text stays and an error is
    // logged.
    module->OpenShowInfoPanel("btnSomethingElse");
    EXPECT_TRUE(log.Contains("未找到文本", engine::LogLevel::Error));
    EXPECT_EQ(module->txtContent->text, "kept");
    EXPECT_TRUE(module->showInfoPanel()->activeSelf());
}

TEST_F(ExtraInfo, OnePerEngine) {
    ASSERT_EQ(game::ExtraInfoModule::Instance(), module);
    ASSERT_NE(t.engine().loader().Instantiate("templates/sharing/extrainfo.json"), nullptr);
    // The second instance is created without complaint; the frame gives it time to remove itself,
    // leaving the first.
    t.Frames(1);
    EXPECT_EQ(game::ExtraInfoModule::Instance(), module);
    EXPECT_EQ(t.world().FindObjectsOfType<game::ExtraInfoModule>(true).size(), 1u);
}

TEST(TextWrap, LinesBreakAtSpacesOrBetweenWideCharactersToFitTheWidth) {
    // At size 10 a narrow character is 5 units wide and a wide one 10.
    const struct {
        // "hello world" is 11 narrow characters, 55 units, and so breaks at 52. Without a space
        // the word is cut: six letters take 30 of 33 units, a seventh would need 35. "ok 一二" takes
        // 15 + 20 = 35 and fits exactly, so the limit is inclusive.
        const char* text;
        float width;
        // In the last case "一二" would fill the 20 units, but the full stop would then begin a
        // line, so the character before it moves down with it.
        const char* wrapped;
    } cases[] = {
        {"", 60, ""},
        {"hello world", 1000, "hello world"},
        {"hello world again", 52, "hello\nworld\nagain"},
        {"ab\ncd", 1000, "ab\ncd"},
        {"abcdefghijkl", 33, "abcdef\nghijkl"},
        {"一二三四五六", 35, "一二三\n四五六"},
        {"ok 一二三四", 35, "ok 一二\n三四"},
        {"一二。三", 20, "一\n二。\n三"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(game::WrapToWidth(c.text, c.width, 10), c.wrapped) << c.text;
}

TEST_F(ExtraInfo, ALongTextIsWrappedToTheViewAndTheViewTallEnoughForIt) {
    ASSERT_NE(module, nullptr);
    std::string words;
    for (int i = 0; i < 400; ++i)
        words += "puppy ";
    module->SetContentString(words);
    const std::string& shown = module->txtContent->text;
    EXPECT_GT(std::count(shown.begin(), shown.end(), '\n'), 5);
    // A line ending in "pup" would mean that a word was cut although there were spaces to break
    // at.
    EXPECT_EQ(shown.find("pup\n"), std::string::npos);
    auto* rect = module->txtContent->GetComponent<engine::RectTransform>();
    EXPECT_GT(rect->sizeDelta.y, 600);
}

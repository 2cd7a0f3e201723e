/*
 * Checks how the game picks its language, loads the texts and hands them to labels. Tests describe
 * a manager with Settings, Create wakes it inside a TestEngine, and the static calls of
 * LocaManager are then read back. Some tests use the shipped language files and others write small
 * ones into a temporary directory. The remaining tests check the shipped files for completeness
 * and the decoding of text resources.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "loca/GetLocaText.h"
#include "loca/LocaManager.h"
#include "loca/LocaStrings.h"
#include "loca/TextTarget.h"
#include "loca/XMLFileReader.h"
#include "loca/XMLParser.h"
#include "platform/Log.h"
#include "support/TestSupport.h"

using engine::LogLevel;
using engine::SystemLanguage;
using game::ForceLanguageMode;
using game::LocaManager;
using testing_support::TempDir;
using testing_support::TestEngine;

namespace {

// This list is both the default set of supported locales and the set of files checked for
// completeness, so a code added here needs its own xml/lang_ file with the same keys as the
// English one.
const std::vector<std::string> kShipped = {"cn", "en", "fr", "de", "it", "jp", "ru", "es"};

// The settings of one manager as a value. The named methods leave the object alone and return a
// changed copy, so calls can be chained on a temporary, as in
// Settings().Force(mode).Override("fr").
struct Settings {
    std::string locale = "en";
    std::vector<std::string> supported = kShipped;
    ForceLanguageMode force = ForceLanguageMode::None;
    bool isOverwriting = false;
    std::string overrideLocale;
    bool withReader = true;

    Settings Default(std::string code) const {
        return With([&](Settings& s) { s.locale = code; });
    }
    Settings Supported(std::vector<std::string> codes) const {
        return With([&](Settings& s) { s.supported = codes; });
    }
    Settings Force(ForceLanguageMode mode) const {
        return With([&](Settings& s) { s.force = mode; });
    }
    Settings Override(std::string code) const {
        // An override needs both fields: the code alone would leave isOverwriting false.
        return With([&](Settings& s) {
            s.isOverwriting = true;
            s.overrideLocale = code;
        });
    }
    Settings NoReader() const {
        return With([](Settings& s) { s.withReader = false; });
    }

  private:
    // Shared by the methods above: copies the settings, lets the given function edit the copy and
    // returns it.
    template <class F>
    Settings With(F change) const {
        Settings copy = *this;
        change(copy);
        return copy;
    }
};

class LocaTest : public ::testing::Test {
  protected:
    // A LocaManager woken with its settings in place, as a template would create it.
    LocaManager& Create(TestEngine& t, const Settings& s) {
        engine::World& world = t.world();
        // The fields below are filled in after AddComponent, so waking has to wait until the scope
        // ends; otherwise the manager would choose its locale from unset fields.
        engine::World::ConstructionScope scope(world);
        engine::SceneObject& global = world.CreateObject("global");
        // The reader belongs on the same object as the manager. Leaving it out is how NoReader
        // produces a manager that cannot load texts.
        if (s.withReader)
            global.AddComponent<game::XMLFileReader>();
        auto& loca = global.AddComponent<LocaManager>();
        loca.locale = s.locale;
        loca.supportedLocales = s.supported;
        loca.forceLanguage = s.force;
        loca.isOverwriting = s.isOverwriting;
        loca.overrideLocale = s.overrideLocale;
        // The scope closes as the function returns, so the caller receives a manager that is
        // already awake.
        scope.WakeOnExit(global);
        return loca;
    }
};

// Tests that read the shipped texts leave dataDir empty; a test with its own files passes its
// temporary directory.
engine::EngineConfig WithLanguage(SystemLanguage language, std::filesystem::path dataDir = {}) {
    engine::EngineConfig config;
    config.language = language;
    config.dataDir = std::move(dataDir);
    return config;
}

// Writes a file to where the locale code will be looked up: code "aa" becomes
// resources/xml/lang_aa.xml. The stream is a temporary, so the file is closed and complete when
// the function returns.
void WriteLanguage(const TempDir& dir, const std::string& code, const std::string& body) {
    std::filesystem::create_directories(dir.path() / "resources/xml");
    std::ofstream(dir.path() / "resources/xml" / ("lang_" + code + ".xml")) << body;
}

// A label that remembers what it was given.
struct FakeLabel : engine::Component, game::TextTarget {
    ENGINE_COMPONENT(FakeLabel)
  public:
    std::string shown;
    // The view is copied into a string, so the label does not depend on the lifetime of the text
    // it was given.
    void SetText(std::string_view text) override { shown = text; }
};

}  // namespace

TEST_F(LocaTest, ChoosesTheLocale) {
    // The cases fix the order of precedence: a forced language beats an override, an override
    // beats the device language, and the default locale comes last. An unsupported override goes
    // straight to the default: "pt" on a German device gives "en", not "de". Likewise "DE" in the
    // supported list does not match "de".
    struct Case {
        const char* what;
        SystemLanguage device;
        Settings settings;
        const char* locale;
        const char* garden;
    } cases[] = {
        {"traditional Chinese device", SystemLanguage::ChineseTraditional, {}, "cn", "花园"},
        {"German device", SystemLanguage::German, {}, "de", "Garten"},
        {"Japanese device", SystemLanguage::Japanese, {}, "jp", "おにわ"},
        {"unmapped language: default", SystemLanguage::Portuguese, Settings().Default("fr"), "fr",
         "Jardin"},
        {"forced English wins", SystemLanguage::German,
         Settings().Force(ForceLanguageMode::English).Override("fr"), "en", "Garden"},
        {"forced Chinese", SystemLanguage::Russian, Settings().Force(ForceLanguageMode::Chinese),
         "cn", "花园"},
        {"override", SystemLanguage::German, Settings().Override("it"), "it", "Giardino"},
        {"unsupported override", SystemLanguage::German, Settings().Override("pt"), "en", "Garden"},
        {"supported list is case-sensitive", SystemLanguage::German,
         Settings().Supported({"en", "DE"}), "en", "Garden"},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh engine that ends with the loop body, so no manager or text is
        // carried into the next case.
        TestEngine t(WithLanguage(c.device));
        LocaManager& loca = Create(t, c.settings);
        EXPECT_EQ(LocaManager::instance(), &loca) << c.what;
        EXPECT_EQ(LocaManager::GetLocale(), c.locale) << c.what;
        EXPECT_EQ(LocaManager::GetString("MAP_GARDEN"), c.garden) << c.what;
    }
}

TEST_F(LocaTest, TextsAndMissingKeys) {
    TestEngine t(WithLanguage(SystemLanguage::English));
    Create(t, Settings());
    EXPECT_EQ(LocaManager::GetString("PARENTAL_INFO"),
              "Ask a grown-up!\nHold the button for 5 seconds to go on.");
    // The capture starts after the manager has loaded, so it shows that the lookup of a missing
    // key itself logs nothing.
    engine::ScopedLogCapture log;
    EXPECT_EQ(LocaManager::GetString("NO_SUCH_KEY"), "UNKNOWN_LOCA_NO_SUCH_KEY");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(LocaTest, LaterLanguagesMergeIntoTheTable) {
    // Declared before the engine and therefore destroyed after it, so the files exist for as long
    // as the engine can read them.
    TempDir data;
    WriteLanguage(data, "aa",
                  "<root><element sid=\"A\">a1</element><element sid=\"B\">b1</element>"
                  "<element sid=\"A\">a2</element></root>");
    WriteLanguage(data, "bb", "<root><element sid=\"A\">a3</element></root>");
    WriteLanguage(data, "nosid", "<root><element sid=\"A\">x</element><element>y</element></root>");
    WriteLanguage(data, "noroot", "<strings><element sid=\"A\">x</element></strings>");
    WriteLanguage(data, "broken", "<root><element sid=\"A\">x</element></root></root>");
    // An unknown device language makes the manager fall back to the default "aa". The files have
    // to be written before this, since waking the manager loads that language.
    TestEngine t(WithLanguage(SystemLanguage::Unknown, data.path()));
    LocaManager& loca = Create(
        t, Settings().Default("aa").Supported({"aa", "bb", "nosid", "noroot", "broken", "gone"}));
    EXPECT_EQ(LocaManager::GetString("A"), "a2");  // the later element wins
    // Loading "bb" replaces A and leaves B alone, because the new texts are merged into the table
    // instead of replacing it.
    loca.SetLocale("bb");
    EXPECT_EQ(LocaManager::GetLocale(), "bb");
    EXPECT_EQ(LocaManager::GetString("A"), "a3");
    EXPECT_EQ(LocaManager::GetString("B"), "b1");  // kept from the earlier language

    struct Case {
        const char* locale;
        const char* message;
        LogLevel level;
    } failures[] = {
        {"nosid", "element 2 has no sid", LogLevel::Error},
        {"noroot", "has no root element", LogLevel::Error},
        {"broken", "closing tag </root> at the top level", LogLevel::Error},
        {"gone", "warning, asset not found: xml/lang_gone", LogLevel::Warning},
    };
    // The files of the first three cases offer "x" for A, and in "nosid" that element comes before
    // the faulty one. A still being "a3" shows that a file is taken whole or not at all. Elements
    // are counted from 1 in the message.
    for (const Case& c : failures) {
        engine::ScopedLogCapture log;
        loca.SetLocale(c.locale);
        EXPECT_TRUE(log.Contains(c.message, c.level)) << c.locale;
        EXPECT_EQ(LocaManager::GetString("A"), "a3") << c.locale;  // nothing half-loaded
    }
}

TEST_F(LocaTest, NeedsItsFileReaderAndOnlyOneInstance) {
    TestEngine t(WithLanguage(SystemLanguage::English));
    {
        engine::ScopedLogCapture log;
        LocaManager& loca = Create(t, Settings().NoReader());
        EXPECT_TRUE(log.Contains("XMLFileReader component not found"));
        EXPECT_EQ(LocaManager::GetString("MAP_GARDEN"), "UNKNOWN_LOCA_MAP_GARDEN");
        EXPECT_EQ(LocaManager::instance(), &loca);
        // Destroying the manager clears instance() at once, so the next Create counts as the first
        // manager and not as a second one.
        t.world().DestroyImmediate(loca.object());
        EXPECT_EQ(LocaManager::instance(), nullptr);
    }
    LocaManager& first = Create(t, Settings());
    engine::ScopedLogCapture log;
    // This manager would switch to Chinese if it took over, so the unchanged "Garden" below shows
    // that the first one keeps its texts too.
    Create(t, Settings().Default("de").Force(ForceLanguageMode::Chinese));
    EXPECT_EQ(LocaManager::instance(), &first);
    EXPECT_TRUE(log.Contains("second LocaManager", LogLevel::Warning));
    EXPECT_EQ(LocaManager::GetString("MAP_GARDEN"), "Garden");
}

// Each engine has its own manager and texts: a second engine in the process neither sees nor
// changes the first one's language, and the first one is whole again once the second is gone.
TEST_F(LocaTest, TwoEnginesKeepTheirOwnLanguages) {
    TestEngine german(WithLanguage(SystemLanguage::German));
    LocaManager& first = Create(german, Settings());
    {
        TestEngine french(WithLanguage(SystemLanguage::French));
        // The static calls follow the engine created last, which has no manager yet; the German
        // one still exists but is not found.
        EXPECT_EQ(LocaManager::instance(), nullptr);  // nothing of the first engine leaks in
        EXPECT_EQ(LocaManager::GetString("MAP_GARDEN"), "UNKNOWN_LOCA_MAP_GARDEN");
        LocaManager& second = Create(french, Settings());
        EXPECT_EQ(LocaManager::instance(), &second);
        EXPECT_EQ(LocaManager::GetLocale(), "fr");
        EXPECT_EQ(LocaManager::GetString("MAP_GARDEN"), "Jardin");
        second.SetLocale("it");
        EXPECT_EQ(LocaManager::GetString("MAP_GARDEN"), "Giardino");
        // Names the first engine explicitly, since the static calls now answer for the French one.
        EXPECT_EQ(game::LocaStrings::Of(german.engine()).Find("MAP_GARDEN"), "Garten");
    }
    // With the second engine gone, the static calls answer for the first again, without its
    // manager being woken anew.
    EXPECT_EQ(LocaManager::instance(), &first);
    EXPECT_EQ(LocaManager::GetLocale(), "de");
    EXPECT_EQ(LocaManager::GetString("MAP_GARDEN"), "Garten");
}

TEST_F(LocaTest, GetLocaTextFillsItsLabel) {
    TestEngine t(WithLanguage(SystemLanguage::French));
    Create(t, Settings());
    engine::World& world = t.world();
    engine::SceneObject* labelObject = nullptr;
    {
        // The text key is set after AddComponent, so waking is held back here as well; the label
        // has its text as soon as the scope ends.
        engine::World::ConstructionScope scope(world);
        labelObject = &world.CreateObject("title");
        labelObject->AddComponent<FakeLabel>();
        labelObject->AddComponent<game::GetLocaText>().textID = "MAP_TITLE";
        scope.WakeOnExit(*labelObject);
    }
    auto* label = labelObject->GetComponent<FakeLabel>();
    EXPECT_EQ(label->shown, "On va où\u00a0?");
    labelObject->GetComponent<game::GetLocaText>()->SetDisplay("BUTTON_CLOSE");
    EXPECT_EQ(label->shown, "Fermer");
}

// The shipped files: each parses, has the keys of the English one and no empty text.
TEST_F(LocaTest, ShippedLanguageFilesAreComplete) {
    TestEngine t;
    game::XMLFileReader& reader =
        t.world().CreateObject("reader").AddComponent<game::XMLFileReader>();
    // Returns the keys of one language file. It uses EXPECT with early returns because ASSERT
    // cannot be used in a function that returns a value. A file that fails to load gives an empty
    // set.
    auto keysOf = [&](const std::string& code) {
        std::set<std::string> keys;
        std::optional<game::XMLNode> doc = reader.GetXMLFromFile("xml/lang_" + code);
        EXPECT_TRUE(doc) << code;
        if (!doc)
            return keys;
        const game::XMLNodeList* elements = doc->GetNodeList("root>0>element");
        EXPECT_NE(elements, nullptr) << code;
        if (!elements)
            return keys;
        for (const game::XMLNode& e : *elements) {
            std::optional<std::string_view> sid = e.GetValue("@sid");
            EXPECT_TRUE(sid && !e.text().empty()) << code;
            if (sid) {
                // A repeated key would load without complaint, with the later text winning, so
                // duplicates have to be caught here.
                EXPECT_TRUE(keys.emplace(*sid).second) << code << " repeats " << *sid;
            }
        }
        return keys;
    };
    const std::set<std::string> english = keysOf("en");
    // These keys are checked by name because the comparison below cannot notice a key that is
    // absent from every language.
    for (const char* key :
         {"SHAREMESSAGE", "BUTTON_NEWS", "NEWS_HEADER", "PARENTAL_INFO", "PARENTAL_CONFIRM"})
        EXPECT_TRUE(english.count(key)) << key;
    // Comparing whole sets reports extra keys as well as missing ones.
    for (const std::string& code : kShipped)
        EXPECT_EQ(keysOf(code), english) << code;
}

TEST(XMLFileReader, DecodesTextResources) {
    using game::XMLFileReader;
    EXPECT_EQ(XMLFileReader::DecodeText("\xEF\xBB\xBF<r/>", "t"), "<r/>");
    // The length of 8 is given explicitly because the text contains NUL bytes, at which a plain
    // literal would end.
    EXPECT_EQ(XMLFileReader::DecodeText(std::string("\xFF\xFE<\0r\0>\0", 8), "t"), "<r>");
    engine::ScopedLogCapture log;
    EXPECT_EQ(XMLFileReader::DecodeText("<r>\xC3</r>", "bad"), std::nullopt);
    EXPECT_TRUE(
        log.Contains("text resource bad: not valid UTF-8 at byte offset 3", LogLevel::Error));
}

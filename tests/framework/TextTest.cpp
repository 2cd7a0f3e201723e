/*
 * Checks how the game language is found and how localised texts are read in it. The first tests
 * map codes to ids and follow the language from command line or device to the game language. The
 * next ones read text assets, where a field is picked by language and its placeholders are then
 * filled from other fields, substitute assets or platform names. The last ones cover the string
 * helpers. Tests that depend on the stored language start an engine of their own, since the system
 * language is cached once read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameworkTest.h"
#include "framework/messaging/Messages.h"
#include "framework/scenes/Commandline.h"
#include "framework/scenes/PlatformUtility.h"
#include "framework/text/LanguageConfig.h"
#include "framework/text/LanguageUtility.h"
#include "framework/text/LocaString.h"
#include "framework/text/LocaTextAsset.h"
#include "framework/text/TextUtility.h"
#include "support/TestSupport.h"

using namespace framework;

namespace {

class TextTest : public framework_test::FrameworkTest {};

// Counts the messages, so that a test can tell one change from none or two.
struct LanguageListener : IMessageReceiver<LanguageChangedMessage> {
    void OnReceiveMessage(const LanguageChangedMessage&) override { ++calls; }
    int calls = 0;
};

}  // namespace

TEST_F(TextTest, CodeToLanguageId) {
    // A region without an entry of its own falls back to the language in front of it, so "pt-br"
    // gives PT.
    EXPECT_EQ(LanguageUtility::CodeToLanguageId("pt-br"), LanguageId::PT);
    EXPECT_EQ(LanguageUtility::CodeToLanguageId("xq"), LanguageId::ENUS);
    EXPECT_EQ(LanguageUtility::CodeToLanguageId("EN-GB"), LanguageId::ENGB);
    // The exact code "en-us" gives None, while unknown and empty codes give ENUS. Both ids turn
    // back into "en-us", so code comparing ids has to expect either for American English.
    EXPECT_EQ(LanguageUtility::CodeToLanguageId("en-us"), LanguageId::None);
    EXPECT_EQ(LanguageUtility::CodeToLanguageId("de-AT-x-foo"), LanguageId::DE);
    // Some regions and scripts do have their own id and must not fall back to the bare language:
    // "es-419" is ESMX, not Spanish in general.
    EXPECT_EQ(LanguageUtility::CodeToLanguageId("es-419"), LanguageId::ESMX);
    EXPECT_EQ(LanguageUtility::CodeToLanguageId("zh-Hant"), LanguageId::ZHTW);
    EXPECT_EQ(LanguageUtility::CodeToLanguageId(""), LanguageId::ENUS);
    EXPECT_EQ(LanguageUtility::CodeToLanguageId("-"), LanguageId::ENUS);
}

TEST_F(TextTest, LanguageIdToCode) {
    EXPECT_EQ(LanguageUtility::LanguageIdToCode(LanguageId::None), "en-us");
    EXPECT_EQ(LanguageUtility::LanguageIdToCode(LanguageId::ENUS), "en-us");
    EXPECT_EQ(LanguageUtility::LanguageIdToCode(LanguageId::ZHCN), "zh");
    EXPECT_EQ(LanguageUtility::LanguageIdToCode(LanguageId::ZHTW), "zh-hant");
    // A value outside the enum gets the default code too.
    EXPECT_EQ(LanguageUtility::LanguageIdToCode(static_cast<LanguageId>(99)), "en-us");
    // Has to be changed together with the table when a language is added or removed.
    EXPECT_EQ(LanguageUtility::bindings().size(), 20u);
}

TEST_F(TextTest, SystemLanguageFromTheDevice) {
    engine::EngineConfig config;
    config.language = engine::SystemLanguage::German;
    testing_support::TestEngine t(config);
    EXPECT_EQ(LanguageUtility::systemLanguage(), LanguageId::DE);
    // With no language set, the game language is the system language.
    EXPECT_EQ(LanguageUtility::gameLanguage(), LanguageId::DE);
    // Cached: a later device change is not seen.
    t.engine().device().SetSystemLanguage(engine::SystemLanguage::French);
    EXPECT_EQ(LanguageUtility::systemLanguage(), LanguageId::DE);
}

TEST_F(TextTest, CommandLineLanguageWinsAndUnknownDeviceLanguageIsEnglish) {
    engine::EngineConfig swedish;
    swedish.language = engine::SystemLanguage::Swedish;
    {
        // Each block ends its engine before the next one starts, so a language cached by one case
        // cannot answer for another.
        testing_support::TestEngine t(swedish);
        EXPECT_EQ(LanguageUtility::systemLanguage(), LanguageId::None);  // "en-us"
    }
    {
        testing_support::TestEngine t(swedish);
        // Set before the first read, because the result is cached. The value is trimmed and its
        // case ignored: "  FR-CA " gives FRCA and beats the Swedish device.
        Commandline::SetParamForTests("-Language", "  FR-CA ");
        EXPECT_EQ(LanguageUtility::systemLanguage(), LanguageId::FRCA);
    }
    engine::EngineConfig german;
    german.language = engine::SystemLanguage::German;
    testing_support::TestEngine t(german);
    PlatformUtility::SetPlatform(32);  // the Switch does not read the device language
    EXPECT_EQ(LanguageUtility::systemLanguage(), LanguageId::None);
}

TEST_F(TextTest, SettingTheGameLanguageSendsOnlyOnChange) {
    testing_support::TestEngine t;
    LanguageListener listener;
    Message::Subscribe<LanguageChangedMessage>(&listener);
    // The starting language is read, not assumed, so that setting it again is certain to be no
    // change.
    const LanguageId current = LanguageUtility::gameLanguage();
    LanguageUtility::SetGameLanguage(current);
    EXPECT_EQ(listener.calls, 0);
    LanguageUtility::SetGameLanguage(LanguageId::JA);
    EXPECT_EQ(listener.calls, 1);
    EXPECT_EQ(LanguageUtility::gameLanguage(), LanguageId::JA);
    LanguageUtility::SetGameLanguage(LanguageId::JA);
    EXPECT_EQ(listener.calls, 1);
    // Subscribing hands over a plain pointer to a local, so it is taken back before the listener
    // goes out of scope.
    Message::Unsubscribe<LanguageChangedMessage>(&listener);
}

// --- LocaTextAsset -----------------------------------------------------------------------------

namespace {

// Each field has a different text, so a result shows which field it was read from.
LocaTextAsset MakeAsset(const std::string& name) {
    LocaTextAsset a(name);
    a.m_ENUS = "Play";
    a.m_DE = "Spielen";
    a.m_FR = "Jouer";
    a.m_ES = "Jugar";
    a.m_IT = "Gioca";
    a.m_PT = "Jogar";
    a.m_RU = "Igrat";
    a.m_JA = "Asobu";
    a.m_ZHS = "Wan";
    return a;
}

}  // namespace

TEST_F(TextTest, BaseTextByLanguage) {
    const LocaTextAsset a = MakeAsset("play");
    EXPECT_EQ(LocaTextAsset::GetString(&a, LanguageId::DE), "Spielen");
    // Regional languages share a field: ESMX reads the Spanish one, FRCA the French one and ZHTW
    // the only Chinese one.
    EXPECT_EQ(LocaTextAsset::GetString(&a, LanguageId::ESMX), "Jugar");
    EXPECT_EQ(LocaTextAsset::GetString(&a, LanguageId::FRCA), "Jouer");
    EXPECT_EQ(LocaTextAsset::GetString(&a, LanguageId::ZHTW), "Wan");
    EXPECT_EQ(LocaTextAsset::GetString(&a, LanguageId::JA), "Asobu");
    // These have no field of their own or are English themselves, so they read the English text.
    for (LanguageId id :
         {LanguageId::None, LanguageId::ENGB, LanguageId::KO, LanguageId::NL, LanguageId::ENUS}) {
        EXPECT_EQ(LocaTextAsset::GetString(&a, id), "Play");
    }
    LocaTextAsset english = MakeAsset("english");
    english.m_AllUseEnglish = true;
    EXPECT_EQ(LocaTextAsset::GetString(&english, LanguageId::DE), "Play");
}

TEST_F(TextTest, NullEmptyAndIdentifier) {
    EXPECT_EQ(LocaTextAsset::GetString(nullptr, LanguageId::DE), "<null>");
    LocaTextAsset a = MakeAsset("play");
    // The flag wins over the texts that are filled in, and showing identifiers in turn wins over
    // the flag.
    a.m_Empty = true;
    EXPECT_EQ(LocaTextAsset::GetString(&a, LanguageId::DE), "");
    LocaTextAsset::SetShowIdentifier(true);
    EXPECT_EQ(LocaTextAsset::GetString(&a, LanguageId::DE), "play");
    // The setting is static and holds for all assets, so it has to be put back or later tests
    // would read names instead of texts.
    LocaTextAsset::SetShowIdentifier(false);
}

TEST_F(TextTest, MissingTranslationShowsLanguageAndName) {
    LocaTextAsset a("greeting");
    a.m_ENUS = "Hello";
    // Russian has a field that was left empty, which gives the marker with language and asset
    // name. Korean has no field, so it reads English without a marker.
    EXPECT_EQ(LocaTextAsset::GetString(&a, LanguageId::RU), "<RU: greeting>");
    EXPECT_EQ(LocaTextAsset::GetString(&a, LanguageId::KO), "Hello");
}

TEST_F(TextTest, CrossLanguagePlaceholdersShowBothLanguagesEverywhere) {
    // Every language's text is "English / German" made of the two placeholders.
    LocaTextAsset a("language");
    a.m_ENUS = "English";
    a.m_DE = "Deutsch";
    // The odd capitals are deliberate test data: placeholders match whatever their case.
    const std::string both = "$(this:en) / $(THIS:De)";
    a.m_FR = a.m_ES = a.m_IT = a.m_PT = a.m_RU = a.m_JA = a.m_ZHS = both;
    for (LanguageId id : {LanguageId::FR, LanguageId::ESMX, LanguageId::IT, LanguageId::PT,
                          LanguageId::RU, LanguageId::JA, LanguageId::ZHTW}) {
        EXPECT_EQ(LocaTextAsset::GetString(&a, id), "English / Deutsch") << static_cast<int>(id);
    }
    // With every language using English, an English text of other-language placeholders.
    LocaTextAsset b = MakeAsset("play");
    // Using English everywhere only decides which field is read first. The placeholders in it
    // still reach the French and German fields.
    b.m_ENUS = "$(this:fr) / $(this:de)";
    b.m_AllUseEnglish = true;
    for (LanguageId id : {LanguageId::DE, LanguageId::FR, LanguageId::None, LanguageId::JA}) {
        EXPECT_EQ(LocaTextAsset::GetString(&b, id), "Jouer / Spielen") << static_cast<int>(id);
    }
}

TEST_F(TextTest, PlaceholderReplacementUsesTheRawFieldText) {
    // Replacements insert a field's text as it is; the search goes on after the inserted text,
    // so a field that names its own placeholder does not loop.
    LocaTextAsset a = MakeAsset("play");
    a.m_DE = "$(this:en) / Spielen";
    EXPECT_EQ(LocaTextAsset::GetString(&a, LanguageId::DE), "Play / Spielen");
    // Names the remaining fields in mixed order, so a code tied to the wrong field changes the
    // result.
    a.m_FR = "[$(this:zh_s)|$(this:ru)|$(this:ja)|$(this:pt)|$(this:it)|$(this:es)]";
    EXPECT_EQ(LocaTextAsset::GetString(&a, LanguageId::FR), "[Wan|Igrat|Asobu|Jogar|Gioca|Jugar]");
    // The field is inserted once into itself: "<" + "<$(this:en)>" + ">". The inner placeholder
    // stays, because inserted text is not searched again.
    a.m_ENUS = "<$(this:en)>";
    EXPECT_EQ(LocaTextAsset::GetString(&a, LanguageId::ENUS), "<<$(this:en)>>");
}

TEST_F(TextTest, SubstitutesByKeyAndByPlatform) {
    LocaTextAsset button("button");
    button.m_ENUS = "the A button";
    button.m_DE = "die A-Taste";
    LocaTextAsset touch("touch");
    touch.m_ENUS = "the screen";
    LocaTextAsset text("hint");
    text.m_ENUS = "Press $(Button) on $(Platform), a $(PlatformGroup) game";
    text.m_DE = "Drücke $(button)";
    // The substitutes are pointers to assets that must outlive the reads. A key with a platform
    // after the colon stands in for the plain $(Platform), but only on that platform.
    text.m_Substitutes = {{"$(Button)", &button}, {"$(Platform:android)", &touch}};
    EXPECT_EQ(LocaTextAsset::GetString(&text, LanguageId::ENUS),
              "Press the A button on linux, a desktop game");
    // The German text writes $(button) in lower case and still finds the key "$(Button)"; the
    // substitute is read in German as well.
    EXPECT_EQ(LocaTextAsset::GetString(&text, LanguageId::DE), "Drücke die A-Taste");
    // Here the platform key applies, so "the screen" takes the place of the platform's name. The
    // group has no substitute and keeps its name.
    PlatformUtility::SetPlatform(11);
    EXPECT_EQ(LocaTextAsset::GetString(&text, LanguageId::ENUS),
              "Press the A button on the screen, a android game");
    // The android key does not apply on this platform, so the plain name comes back.
    PlatformUtility::SetPlatform(8);
    EXPECT_EQ(LocaTextAsset::GetString(&text, LanguageId::ENUS),
              "Press the A button on ios, a ios game");
}

TEST_F(TextTest, PlatformGroupSubstitute) {
    LocaTextAsset mouse("mouse");
    mouse.m_ENUS = "click";
    LocaTextAsset text("hint");
    text.m_ENUS = "$(PlatformGroup) to start";
    // The same rule for groups: "click" on a desktop platform, the group's own name elsewhere.
    text.m_Substitutes = {{"$(PlatformGroup:desktop)", &mouse}};
    EXPECT_EQ(LocaTextAsset::GetString(&text, LanguageId::ENUS), "click to start");
    PlatformUtility::SetPlatform(11);
    EXPECT_EQ(LocaTextAsset::GetString(&text, LanguageId::ENUS), "android to start");
}

TEST_F(TextTest, SelfSubstituteDoesNotRecurseForever) {
    LocaTextAsset loop("loop");
    loop.m_ENUS = "x$(me)";
    // The asset is its own substitute, so the expansion has to be cut off at some depth. One round
    // gives "xx" at the front; the test leaves open how many follow.
    loop.m_Substitutes = {{"$(me)", &loop}};
    const std::string result = LocaTextAsset::GetString(&loop, LanguageId::ENUS);
    EXPECT_EQ(result.substr(0, 2), "xx");
}

TEST_F(TextTest, LocaStringTextAndFormat) {
    // The game language is kept with the running engine, so the test needs one before setting it.
    testing_support::TestEngine t;
    LocaTextAsset a("count");
    a.m_ENUS = "{0} of {1}";
    a.m_DE = "{0} von {1}";
    LocaString s(&a);
    EXPECT_TRUE(s.valid());
    EXPECT_FALSE(LocaString().valid());
    EXPECT_EQ(LocaString().ToString(), "<null>");
    LanguageUtility::SetGameLanguage(LanguageId::DE);
    // ToString reads the asset in the current game language and leaves the numbered places
    // unfilled; only Format fills them.
    EXPECT_EQ(s.ToString(), "{0} von {1}");
    EXPECT_EQ(s.Format({"3", "5"}), "3 von 5");
    EXPECT_EQ(static_cast<std::string>(s), "{0} von {1}");
    LocaString other(&a);
    // Both strings point to the same asset, so the differing hash must come from this field.
    other.m_G = 1;
    EXPECT_NE(s.hash(), other.hash());
}

TEST_F(TextTest, LanguageConfigEntries) {
    LanguageConfig config;
    EXPECT_EQ(config.FindLanguage(LanguageId::DE), nullptr);
    // Sized once at the start: the checks below compare pointers into this vector, which growing
    // it could invalidate.
    config.m_Languages.resize(3);
    config.m_Languages[0].languages = {LanguageId::ENUS, LanguageId::None};
    config.m_Languages[1].languages = {LanguageId::DE};
    config.m_Languages[1].available = false;
    config.m_Languages[2].languages = {LanguageId::FR, LanguageId::FRCA};
    EXPECT_EQ(config.FindLanguage(LanguageId::FRCA), &config.m_Languages[2]);
    // An entry that is not available is still found here; only languages() leaves it out.
    EXPECT_EQ(config.FindLanguage(LanguageId::DE), &config.m_Languages[1]);
    // No entry lists Japanese, so the first one answers. With no entries at all the result was
    // null.
    EXPECT_EQ(config.FindLanguage(LanguageId::JA), &config.m_Languages[0]);
    const auto available = config.languages();
    ASSERT_EQ(available.size(), 2u);
    EXPECT_EQ(available[0], &config.m_Languages[0]);
    EXPECT_EQ(available[1], &config.m_Languages[2]);
}

// --- text helpers ------------------------------------------------------------------------------

TEST(TextUtilityTest, ReplaceIgnoreCaseRules) {
    std::string s = "aXbxc";
    text::ReplaceIgnoreCase(s, "x", "xx");
    EXPECT_EQ(s, "axxbxxc");  // the search goes on after each inserted text
    s = "Hello";
    text::ReplaceIgnoreCase(s, "hello", "HELLO");  // equal ignoring case: nothing
    EXPECT_EQ(s, "Hello");
    text::ReplaceIgnoreCase(s, "", "x");
    EXPECT_EQ(s, "Hello");
    std::string empty;
    text::ReplaceIgnoreCase(empty, "a", "b");
    EXPECT_EQ(empty, "");
    s = "$(A)$(a)";
    // The second match begins exactly where the first was removed, so the search must go on from
    // that spot and not one character later.
    text::ReplaceIgnoreCase(s, "$(a)", "");
    EXPECT_EQ(s, "");
}

TEST(TextUtilityTest, FormatPlaceholders) {
    const std::vector<std::string> args = {"a", "bb"};
    EXPECT_EQ(text::Format("{0}-{1}-{0}", args), "a-bb-a");
    // Doubled braces become single ones. A width of 4 pads "bb" on the left and -4 on the right,
    // and a format after the colon is ignored, so "{0:X2}" gives "a".
    EXPECT_EQ(text::Format("{{0}} {1,4}|{1,-4}|{0:X2}", args), "{0}   bb|bb  |a");
    // An index past the two arguments, a name and an unclosed brace are all left as written.
    EXPECT_EQ(text::Format("{2} {x} {", args), "{2} {x} {");
}

TEST(TextUtilityTest, SanitizeUtf8) {
    EXPECT_EQ(text::SanitizeUtf8("ok \xC3\xA9"), "ok \xC3\xA9");
    // 0xC0 cannot begin a valid sequence, so each of the two bytes becomes a replacement character
    // of its own (EF BF BD).
    EXPECT_EQ(text::SanitizeUtf8("\xC0\xAF"), "\xEF\xBF\xBD\xEF\xBF\xBD");
    // A valid beginning that is cut short counts as one error and gives one replacement.
    EXPECT_EQ(text::SanitizeUtf8("\xE2\x82"), "\xEF\xBF\xBD");
    // These bytes would encode a surrogate, which UTF-8 forbids. Already the second byte does not
    // fit the first, so the three are replaced one by one.
    EXPECT_EQ(text::SanitizeUtf8("\xED\xA0\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(text::SanitizeUtf8("\xF0\x9F\x98\x80"), "\xF0\x9F\x98\x80");
}

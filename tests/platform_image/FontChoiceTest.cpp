/*
 * Checks which font face draws a text, given the style's font name and the preferred language. A
 * table of cases goes through ChooseFont, which gives the face's name, and ForText, which gives
 * the loaded font, and the two must agree. Other tests follow the default face through language
 * changes, leave out faces to see the fallback and its warnings, and put a broken file among the
 * fonts. The expected faces must be installed in the system font folders, or the cases fail.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/image/FontLibrary.h"
#include "support/TestSupport.h"

namespace {

using engine::FontLibrary;

struct FontChoiceCase {
    const char* language;
    const char* name;  // the style's font; "" for the text face
    const char* text;
    const char* face;  // the file stem that draws it
};

// The faces come from the packages in deps/debian-packages.txt.
const FontChoiceCase kCases[] = {
    {"en", "", "Puppy", "Comfortaa-Bold"},
    {"de", "", "Hündchen größer", "Comfortaa-Bold"},
    {"ru", "", "Щенок", "Comfortaa-Bold"},
    {"el", "", "Κουτάβι", "Comfortaa-Bold"},
    {"en", "", "35/100", "Comfortaa-Bold"},
    {"de", "", "", "Comfortaa-Bold"},
    {"ja", "", "", "NotoSansCJK-Bold"},
    {"jp", "", "こいぬ", "NotoSansCJK-Bold"},
    {"ja", "", "Puppy 35/100", "NotoSansCJK-Bold"},
    {"cn", "", "小狗", "NotoSansCJK-Bold"},
    {"zh-TW", "", "", "NotoSansCJK-Bold"},
    {"en", "", "小狗", "NotoSansCJK-Bold"},
    {"ar", "", "", "NotoSansArabic-Bold"},
    {"ar", "", "جرو صغير", "NotoSansArabic-Bold"},
    {"en", "", "جرو", "NotoSansArabic-Bold"},
    // The Arabic face has no "/" and no Latin letters, so these go to the rounded face.
    {"ar", "", "35/100", "Comfortaa-Bold"},
    {"ar", "", "Puppy", "Comfortaa-Bold"},
    // A script no text face has, and a mix no single text face has: the wide face.
    {"en", "", "שלום", "DejaVuSans-Bold"},
    {"en", "", "Puppy جرو", "DejaVuSans-Bold"},
    // Mostly Chinese with one Hebrew letter: the face that covers the most.
    {"fr", "", "小狗小狗 ש", "NotoSansCJK-Bold"},
    // A named font draws what it can, and hands the rest to the text face.
    {"en", "DejaVuSans", "Puppy", "DejaVuSans"},
    {"en", "Quicksand-Regular.ttf", "Puppy", "Quicksand-Regular.ttf"},
    {"en", "DejaVuSans", "小狗", "NotoSansCJK-Bold"},
    {"ja", "NoSuchFont", "こいぬ", "NotoSansCJK-Bold"},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FontChoiceCase. Without it a failure would show the case as raw bytes.
void PrintTo(const FontChoiceCase& c, std::ostream* os) {
    *os << c.language << " '" << c.name << "' \"" << c.text << "\" -> " << c.face;
}

class FontChoice : public ::testing::TestWithParam<FontChoiceCase> {};

TEST_P(FontChoice, FollowsTheTextsScriptAndTheLanguage) {
    const FontChoiceCase& c = GetParam();
    // A new library for this case keeps the language and loaded fonts of earlier ones out of the
    // result.
    FontLibrary fonts(engine::SystemFontFolders());
    engine::ScopedLogCapture log;
    // Must come before the choice: an empty text has no script, so the language alone decides, ar
    // giving the Arabic face and de the rounded one.
    fonts.PreferLanguage(c.language);
    EXPECT_EQ(fonts.ChooseFont(c.name, c.text), c.face);
    const engine::FontPtr font = fonts.ForText(c.name, 18, c.text);
    ASSERT_TRUE(font);
    // Stems are compared because a named font may carry its extension, as Quicksand-Regular.ttf
    // does.
    EXPECT_EQ(font->file().stem(), std::filesystem::path(c.face).stem());
    // The added x gives the rows with empty text something to measure.
    EXPECT_GT(fonts.Measure(c.name, 18, std::string(c.text) + "x").width, 0);
}

INSTANTIATE_TEST_SUITE_P(Texts, FontChoice, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FontChoiceCase>& info) {
                             // The index keeps names unique, since en with Comfortaa-Bold occurs
                             // more than once. GoogleTest allows letters, digits and underscores
                             // here, so the rest is replaced: row 10 becomes
                             // 10_zh_TW_NotoSansCJK_Bold.
                             std::string name = std::to_string(info.index) + "_" +
                                                info.param.language + "_" + info.param.face;
                             std::ranges::replace_if(
                                 name, [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

TEST(FontChoiceLanguage, TheEmptyNameIsTheLanguagesFaceAndFollowsEveryChange) {
    FontLibrary fonts(engine::SystemFontFolders());
    // Fetches the default font anew on each call, so it shows the face after the latest language
    // change.
    const auto stemOf = [&] { return fonts.Get(FontLibrary::kDefaultFont, 20)->file().stem(); };
    EXPECT_EQ(stemOf(), "Comfortaa-Bold");
    fonts.PreferLanguage("JA_jp");
    EXPECT_EQ(fonts.preferredLanguage(), "ja");
    EXPECT_EQ(stemOf(), "NotoSansCJK-Bold");
    fonts.PreferLanguage("ar");
    EXPECT_EQ(stemOf(), "NotoSansArabic-Bold");
    // An unknown language goes back to the rounded face instead of keeping the Arabic one.
    fonts.PreferLanguage("klingon");
    EXPECT_EQ(stemOf(), "Comfortaa-Bold");
    EXPECT_EQ(fonts.TextFaces().back(), "DejaVuSans-Bold");
}

TEST(FontChoiceMissingFaces, WithoutTheTextFacesTheFallbackStillDraws) {
    engine::ScopedLogCapture log;
    FontLibrary fonts({engine::SystemFontFolder()});
    fonts.PreferLanguage("ja");
    // Only the wide face is there: it draws the Latin text, and its best try at the rest.
    for (const char* text : {"Puppy", "こいぬ", ""}) {
        const engine::FontPtr font = fonts.ForText("", 16, text);
        ASSERT_TRUE(font) << text;
        EXPECT_EQ(font->file().stem(), "DejaVuSans-Bold") << text;
    }
    EXPECT_TRUE(log.Contains("NotoSansCJK-Bold", engine::LogLevel::Warning));
    // Counted after the first round of texts, so the repeated request must add no warning.
    const std::size_t warnings = log.Count(engine::LogLevel::Warning);
    fonts.ForText("", 16, "こいぬ");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), warnings) << "one warning per missing face";

    testing_support::TempDir empty;
    FontLibrary none({empty.path()});
    EXPECT_FALSE(none.ForText("", 16, "Puppy"));
    // ChooseFont still names the fallback when no file is found, so a name is no proof that
    // ForText returns a font.
    EXPECT_EQ(none.ChooseFont("", "Puppy"), FontLibrary::kFallbackFont);
}

TEST(FontChoiceFiles, AFileThatIsNoFontCoversNothing) {
    testing_support::TempDir data;
    ASSERT_TRUE(engine::files::CreateFolders(data.path() / "fonts"));
    ASSERT_TRUE(engine::files::AtomicReplace(data.path() / "fonts" / "Broken.ttf",
                                             std::string_view("not a font")));
    // The broken file's folder comes first and the system folders after it, so the text face can
    // still be found.
    std::vector<std::filesystem::path> folders{data.path() / "fonts"};
    for (auto& folder : engine::SystemFontFolders())
        folders.push_back(folder);
    FontLibrary fonts(folders, data.path());
    engine::ScopedLogCapture log;
    EXPECT_EQ(fonts.ChooseFont("Broken", "Puppy"), "Comfortaa-Bold");
    EXPECT_EQ(fonts.ChooseFont("fonts/Broken.ttf", "Puppy"), "Comfortaa-Bold");
    EXPECT_TRUE(log.Contains("Broken", engine::LogLevel::Warning));
}

}  // namespace

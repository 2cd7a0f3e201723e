/*
 * Checks font lookup, measuring and rendering with real font files. FontLibrary finds a file by
 * name and size, with a default to fall back on, and the Font it returns measures text or draws it
 * into a texture. The tests need the DejaVu Sans files in the system font folder, and compare
 * sizes with each other instead of with fixed numbers. Log captures show that problems are
 * reported, and in some tests how often.
 */
#include <gtest/gtest.h>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/image/Font.h"
#include "platform/image/FontLibrary.h"
#include "support/TestSupport.h"

namespace {

class FontTest : public ::testing::Test {
  protected:
    engine::FontLibrary fonts{{engine::SystemFontFolder()}};
};

TEST_F(FontTest, LongerAndMoreLinesMeasureLarger) {
    auto font = fonts.Get("DejaVuSans", 24);
    ASSERT_TRUE(font);
    const auto one = font->Measure("Puppy");
    const auto longer = font->Measure("Puppy Puppy");
    const auto two = font->Measure("Puppy\nPuppy Puppy");
    EXPECT_GT(one.width, 0);
    EXPECT_GT(longer.width, one.width);
    // The widest line sets the width, and the extra line adds exactly one line height.
    EXPECT_EQ(two.width, longer.width);
    EXPECT_EQ(two.height, one.height + font->lineHeight());
    EXPECT_EQ(font->Measure(""), engine::TextSize{});
    EXPECT_GT(fonts.Get("DejaVuSans", 48)->Measure("Puppy").width, one.width);
}

TEST_F(FontTest, RenderedTextHasTheMeasuredSizeAndColour) {
    auto font = fonts.Get("DejaVuSans", 20);
    ASSERT_TRUE(font);
    // Starts at 2 by 2, so the size checks show that Render resizes the texture it is given.
    engine::Texture label("label", 2, 2);
    ASSERT_TRUE(font->Render("Hi\nthere", engine::Color{1, 0, 0, 1}, label));
    const auto size = font->Measure("Hi\nthere");
    EXPECT_EQ(label.width(), size.width);
    EXPECT_EQ(label.height(), size.height);
    int covered = 0;
    for (int y = 0; y < label.height(); ++y)
        for (int x = 0; x < label.width(); ++x) {
            const auto px = label.PixelAt(x, y);
            if ((px & 0xFF) != 0) {
                ++covered;
                // The lowest byte is alpha and the highest is red. Colour must be pure red
                // wherever alpha is not zero, so soft glyph edges may vary in alpha alone.
                EXPECT_EQ(px & 0xFFFFFF00u, 0xFF000000u);
            }
        }
    // Without this, a blank texture would pass, since the loop checks covered pixels only.
    EXPECT_GT(covered, 20);
}

TEST_F(FontTest, InvalidTextMeasuresAsNothing) {
    auto font = fonts.Get("DejaVuSans", 20);
    ASSERT_TRUE(font);
    engine::ScopedLogCapture log;
    // 0xC3 starts a two-byte UTF-8 character, and the text ends before its second byte.
    EXPECT_EQ(font->Measure("bad \xC3"), engine::TextSize{});
    engine::Texture t;
    EXPECT_FALSE(font->Render("bad \xC3", engine::Color::White(), t));
    EXPECT_TRUE(log.Contains("UTF-8", engine::LogLevel::Warning));
}

TEST_F(FontTest, UnknownNamesFallBackToTheDefaultOnceEach) {
    // The second name ends in the default font's own name, so it is the warning that shows it was
    // not followed as a path.
    for (const char* name : {"NoSuchFont", "../dejavu/DejaVuSans"}) {
        engine::ScopedLogCapture log;
        auto font = fonts.Get(name, 16);
        ASSERT_TRUE(font) << name;
        EXPECT_EQ(font->file().stem(), "DejaVuSans");
        // Asking again for the same name must not add a second warning.
        fonts.Get(name, 16);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u) << name;
    }
}

TEST(FontLibraryFiles, NamesWithAFolderAreFontFilesBelowTheDataFolder) {
    testing_support::TempDir data;
    ASSERT_TRUE(engine::files::CreateFolders(data.path() / "fonts"));
    ASSERT_TRUE(engine::files::Copy(engine::SystemFontFolder() / "DejaVuSans-Bold.ttf",
                                    data.path() / "fonts" / "Title.ttf"));
    engine::FontLibrary fonts({engine::SystemFontFolder()}, data.path());
    auto title = fonts.Get("fonts/Title.ttf", 14);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->file(), data.path() / "fonts" / "Title.ttf");
    auto plain = fonts.Get("DejaVuSans.ttf", 14);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->file().filename(), "DejaVuSans.ttf");

    engine::ScopedLogCapture log;
    // The name starts in the fonts folder but climbs out of the data folder, so it gets the
    // default font and not the bold one it names.
    auto outside = fonts.Get("fonts/../../dejavu/DejaVuSans-Bold.ttf", 14);
    ASSERT_TRUE(outside);
    EXPECT_EQ(outside->file(), plain->file());
    EXPECT_TRUE(log.Contains("using DejaVuSans", engine::LogLevel::Warning));
}

TEST(FontLibraryErrors, NoFontAtAllIsAnErrorAndNull) {
    testing_support::TempDir empty;
    engine::FontLibrary fonts({empty.path()});
    engine::ScopedLogCapture log;
    // The folder is empty, so the default font is missing too. This request and the Measure below
    // together log one error.
    EXPECT_FALSE(fonts.Get("DejaVuSans", 16));
    EXPECT_EQ(fonts.Measure("DejaVuSans", 16, "x"), engine::TextSize{});
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);

    std::string error;
    // The file itself is a good font, so the error has to be about the size of 0.
    EXPECT_FALSE(engine::Font::Open(engine::SystemFontFolder() / "DejaVuSans.ttf", 0, &error));
    EXPECT_NE(error.find("size"), std::string::npos);
    const auto notAFont = empty.path() / "fake.ttf";
    ASSERT_TRUE(engine::files::AtomicReplace(notAFont, std::string_view("not a font")));
    EXPECT_FALSE(engine::Font::Open(notAFont, 12, &error));
    EXPECT_NE(error.find("not a readable font"), std::string::npos);
}

}  // namespace

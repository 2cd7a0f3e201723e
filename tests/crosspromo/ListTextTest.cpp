/*
 * Checks the parts of the promotion code that need no network: reading list text, building service
 * addresses, reading picture sizes and storing pictures. The list parser takes the same line
 * format from the service and from the save file, so the tests feed it both and also write an
 * accepted line back to see that it survives. Refusals come in two strengths, as a bad header
 * rejects the whole list while a bad line only drops out of it. The picture tests build small PNGs
 * and change their headers by hand, so that a large size can be claimed without large data.
 */
#include <gtest/gtest.h>

#include <array>
#include <fstream>

#include "crosspromo/BannerPicture.h"
#include "crosspromo/ListText.h"
#include "crosspromo/PictureHeader.h"
#include "crosspromo/ServiceAddress.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/image/PngCodec.h"
#include "support/TestSupport.h"

namespace cp = game::CrossPromo;
using cp::ListSource;

TEST(ListText, ReadsServiceAndSaveLines) {
    // The text mixes line ends, outer spaces, an empty line, and lines with two, three and four
    // fields. The last line has a single field and is dropped, which leaves three.
    const auto list = cp::ParseListText(
        "12|de\r\n"
        "  https://example.org/game | https://cdn.example/b/puppy.png?17  \n"
        "\n"
        "https://example.org/other|https://cdn.example/b/kitten.png?3|kitten.jpg|3\n"
        "https://example.org/old|https://cdn.example/b/old.png|old.jpg\n"
        "only-one-field\n",
        ListSource::server);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->version, 12);
    EXPECT_EQ(list->language, "de");
    ASSERT_EQ(list->lines.size(), 3u);
    const cp::ListLine& puppy = list->lines[0];
    EXPECT_EQ(puppy.name, "puppy.jpg");  // every "png" of the address becomes "jpg"
    // Taken from the query of the address, as the line has no field for it.
    EXPECT_EQ(puppy.version, 17);
    EXPECT_EQ(puppy.link, "https://example.org/game");
    EXPECT_EQ(puppy.originalURL, "https://cdn.example/b/puppy.png?17");
    EXPECT_EQ(puppy.index, 1);
    EXPECT_FALSE(puppy.local);
    EXPECT_EQ(list->lines[1].index, 3);  // the line number, empty lines counted
    // A line that carries its own name field counts as local even when the list came from the
    // server.
    EXPECT_TRUE(list->lines[1].local);
    EXPECT_EQ(list->lines[1].version, 3);
    EXPECT_EQ(list->lines[2].version, 0);  // a save line without version
}

TEST(ListText, RefusesWhatIsNoList) {
    // "12|de" has exactly 5 characters, so it passes the length check and fails only for having no
    // lines. 99999999999 is made of digits but does not fit a 32-bit int, and is reported like
    // text.
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"", "server data empty"},
        {"12\n", "server data empty"},  // shorter than 5 characters
        {"<!DOCTYPE html>\n<html><body>Not found</body></html>", "server data empty"},
        {"12|de", "server data lines missing"},
        {"twelve\nhttps://a|https://b/c.png?1", "version is not a number"},
        {"99999999999\nhttps://a|https://b/c.png?1", "version is not a number"},
    };
    for (const Case& c : cases) {
        engine::ScopedLogCapture log;
        EXPECT_FALSE(cp::ParseListText(c.text, ListSource::server)) << c.text;
        EXPECT_TRUE(log.Contains(c.message)) << c.text;
    }
    engine::ScopedLogCapture log;
    // The source decides the wording, so the log tells a bad save file from a bad answer.
    EXPECT_FALSE(cp::ParseListText("", ListSource::local));
    EXPECT_TRUE(log.Contains("local data empty"));
}

// Picture names come from the network and name files in the cache folder.
TEST(ListText, RefusesNamesThatLeaveTheCacheFolder) {
    const char* lines[] = {
        "https://a|https://b/..?5",
        "https://a|https://b/a\\..\\evil.png?5",
        "https://a|https://b/c.png?5|../../evil.jpg|5",
        "https://a|https://b/c.png?5|sub/evil.jpg|5",
        "https://a|https://b/c.png?5|C:\\evil.jpg|5",
        "https://a|https://b/c.png?5|..|5",
        "https://a|https://b/?5",
        "https://a|https://b/c.png?x",
        "https://a|https://b/c.png?-4",
        "https://a|https://b/c.png?5|c.jpg|many",
        "https://a|",
        "https://a|no-slash?5",
    };
    for (const char* line : lines) {
        const auto list = cp::ParseListText(std::string("3\n") + line, ListSource::server);
        // The list itself is accepted, with version 3; only its single line is dropped.
        ASSERT_TRUE(list) << line;
        EXPECT_TRUE(list->lines.empty()) << line;
    }
    // The length is given because a plain literal would end at the zero character and test just
    // "a".
    EXPECT_FALSE(cp::IsSafeCacheName(std::string("a\0b.jpg", 7)));
    EXPECT_FALSE(cp::IsSafeCacheName("a\x1b[2Jb.jpg"));
    EXPECT_FALSE(cp::IsSafeCacheName(std::string(201, 'a')));
    EXPECT_TRUE(cp::IsSafeCacheName("puppy.jpg"));
    EXPECT_TRUE(cp::IsSafeCacheName("welpe_ä.jpg"));
}

// What the service sent must read back the same from the save file, which trims its fields.
TEST(ListText, SavedLinesReadBackAsTheyWereAccepted) {
    // The spaces stand inside the address, around the file name, where trimming the field does not
    // reach them. If the name kept them, the save file would read back a different name than the
    // one the picture was cached under.
    const auto served =
        cp::ParseListText("3\nhttps://a/game|https://b/ puppy.png ?5\n", ListSource::server);
    ASSERT_TRUE(served);
    ASSERT_EQ(served->lines.size(), 1u);
    const cp::ListLine& line = served->lines[0];
    EXPECT_EQ(line.name, "puppy.jpg");
    // Rebuilds a save line in its field order: link, address, name, version.
    const auto saved = cp::ParseListText("3|xx\n" + line.link + "|" + line.originalURL + "|" +
                                             line.name + "|" + std::to_string(line.version) + "\n",
                                         ListSource::local);
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->lines.size(), 1u);
    EXPECT_EQ(saved->lines[0].name, "puppy.jpg");

    // A web page is what a portal answers instead of the list; a saved link may hold any text.
    const auto savedPage =
        cp::ParseListText("3|xx\nhttps://a/<html>|https://b/c.png?5|c.jpg|5\n", ListSource::local);
    ASSERT_TRUE(savedPage);
    EXPECT_EQ(savedPage->lines.size(), 1u);
}

TEST(ServiceAddress, AddressAndFallbacks) {
    // The parts are joined as base address, application, language and platform, with underscores
    // between the last three, so the base must bring its own slash.
    EXPECT_EQ(cp::ServiceAddress("https://s/crosspromotions/", "pup", "de", cp::PlatformID::google),
              "https://s/crosspromotions/pup_de_googleplay.txt");
    EXPECT_EQ(cp::ServiceAddress("https://s/", "pup", "en", cp::PlatformID::windowsPhone),
              "https://s/pup_en_windows_phone.txt");
    // A platform without a file name gives an empty address, not a partial one.
    EXPECT_EQ(cp::ServiceAddress("https://s/", "pup", "en", cp::PlatformID::undef), "");
    EXPECT_EQ(cp::ServiceAddress("https://s/", "pup", "en", static_cast<cp::PlatformID>(42)), "");

    std::vector<std::string> chain;
    // Each language gives the next one to try. The loop ends because "en" has no fallback.
    for (std::optional<std::string> lang = std::string("pt-br"); lang;
         lang = cp::FallbackLanguage(*lang))
        chain.push_back(*lang);
    EXPECT_EQ(chain, (std::vector<std::string>{"pt-br", "pt", "en"}));
    EXPECT_EQ(cp::FallbackLanguage(""), std::nullopt);
}

namespace {

// The conversion keeps byte values such as 0x89 intact also where char is signed.
std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

std::string TinyPng(int w, int h) {
    // Four bytes per pixel, so a 3 x 2 picture takes 24, with every channel at 200.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w * h * 4), 200);
    return engine::EncodePng(w, h, rgba).bytes;
}

// A PNG whose header claims a size and whose data is cut off right after it.
std::string PngHeader(std::uint32_t w, std::uint32_t h) {
    // 33 bytes are the 8-byte signature and the 25-byte IHDR chunk: length, type, 13 bytes of data
    // and a check sum. Nothing of the pixel data is left.
    std::string png = TinyPng(1, 1).substr(0, 33);
    for (int i = 0; i < 4; ++i) {
        // Width starts at byte 16 and height at byte 20, highest byte first. 5000 is 0x1388 and is
        // written as 00 00 13 88. The check sum is not recomputed.
        png[16 + i] = static_cast<char>(w >> (24 - 8 * i));
        png[20 + i] = static_cast<char>(h >> (24 - 8 * i));
    }
    return png;
}

}  // namespace

TEST(PictureHeader, ReadsSizesWithoutDecoding) {
    EXPECT_EQ(cp::ReadPictureSize(Bytes(TinyPng(3, 2)))->width, 3u);
    // 5000 is over the limit that Store() applies, yet the size is read: this function reports and
    // does not judge.
    EXPECT_EQ(cp::ReadPictureSize(Bytes(PngHeader(5000, 7)))->width, 5000u);
    // A JPEG: start, an APP0 segment, then a baseline frame of 640 x 480.
    const std::uint8_t jpegBytes[] = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 'a',  'b',  0xFF, 0xC0,
                                      0x00, 0x11, 0x08, 0x01, 0xE0, 0x02, 0x80, 0x03, 0x01, 0x22};
    // The APP0 length of 4 counts its own two bytes, so 'a' and 'b' are its whole content. In the
    // frame, after the length and the sample depth, the height comes first: 01 E0 is 480 and 02 80
    // is 640.
    const std::string jpeg(reinterpret_cast<const char*>(jpegBytes), sizeof jpegBytes);
    const auto size = cp::ReadPictureSize(Bytes(jpeg));
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 640u);
    EXPECT_EQ(size->height, 480u);
    // Needs a name of its own, since the string_view in the loop points into it.
    const std::string png = TinyPng(1, 1);
    // The JPEG stops before its frame size, and the PNG has its width but ends before the height
    // in bytes 20 to 23.
    for (std::string_view bad : {std::string_view("GIF89a"), std::string_view(jpeg).substr(0, 12),
                                 std::string_view(png).substr(0, 20)})
        EXPECT_FALSE(cp::ReadPictureSize(Bytes(bad)));
}

TEST(BannerPicture, KeepsOnlyPicturesItCanShow) {
    testing_support::TempDir dir;
    const auto file = dir.path() / "17_puppy.jpg";
    std::string error;
    ASSERT_TRUE(cp::BannerPicture::Store(Bytes(TinyPng(4, 4)), file, error)) << error;
    const engine::ReadResult stored = engine::files::ReadAll(file);
    // Skips the first signature byte, 0x89. The content is a PNG although the file is named .jpg.
    EXPECT_EQ(stored.data.substr(1, 3), "PNG");
    engine::TexturePtr texture;
    EXPECT_TRUE(cp::BannerPicture::Load(file, texture));
    EXPECT_EQ(texture->width(), 4);

    // The reason must occur in the error text. An empty one matches whatever the text is, so the
    // last case checks only that the picture is refused. 4097 is one above the limit.
    struct Case {
        std::string bytes;
        const char* reason;
    } refused[] = {
        {PngHeader(4097, 10), "refused (at most 4096 x 4096)"},
        {PngHeader(10, 100000), "refused"},
        {"<html>oops</html>", "not a PNG or JPEG"},
        {PngHeader(64, 64), ""},  // says it is a picture, but its data is cut off
    };
    for (const Case& c : refused) {
        const auto target = dir.path() / "1_bad.jpg";
        engine::ScopedLogCapture log;
        EXPECT_FALSE(cp::BannerPicture::Store(Bytes(c.bytes), target, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // The bytes are judged before a file appears under the target name, so a refusal leaves
        // nothing for a later Load() to find.
        EXPECT_FALSE(engine::files::Exists(target));
    }
    // On failure the texture is still replaced: it was 4 wide from the earlier load and is 2 wide
    // now.
    EXPECT_FALSE(cp::BannerPicture::Load(dir.path() / "missing.jpg", texture));
    EXPECT_EQ(texture->width(), 2);  // the placeholder
}

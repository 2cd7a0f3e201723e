/*
 * Checks the decoding of text files to UTF-8: the byte-order mark selects the encoding and is
 * dropped, and text without a mark is read as UTF-8. Faulty input gives an error with a byte
 * offset and no text. The last test reaches the same decoder through XMLFileReader, which adds the
 * resource name to the message.
 */
#include <gtest/gtest.h>

#include <string>

#include "loca/TextDecoder.h"
#include "loca/XMLFileReader.h"
#include "platform/Log.h"

using game::TextDecoder;

namespace {

using namespace std::string_literals;

TEST(TextDecoder, ReadsEachEncodingByItsMark) {
    // The s suffix keeps NUL bytes inside the strings. In the surrogate cases D83D and DC36
    // combine to 0x10000 + 0x3D * 0x400 + 0x36 = U+1F436, four bytes in UTF-8.
    struct Case {
        std::string bytes;
        std::string text;
    } cases[] = {
        {"", ""},
        {"plain <r/>", "plain <r/>"},
        {"\xEF\xBB\xBFGr\xC3\xBC\xC3\x9F", "Gr\xC3\xBC\xC3\x9F"},
        {"\xFF\xFE<\0r\0\xFC\0"s, "<r\xC3\xBC"},
        {"\xFE\xFF\0<\0r\0\xFC"s, "<r\xC3\xBC"},
        {"\xFE\xFF\xD8\x3D\xDC\x36"s, "\xF0\x9F\x90\xB6"},  // a surrogate pair
        {"\xFF\xFE\x3D\xD8\x36\xDC"s, "\xF0\x9F\x90\xB6"},
        {"\xFE\xFF", ""},
    };
    for (const Case& c : cases) {
        const TextDecoder::Result result = TextDecoder::Decode(c.bytes);
        EXPECT_TRUE(result.ok()) << result.error;
        EXPECT_EQ(result.text, c.text);
    }
}

TEST(TextDecoder, RefusesTextNotValidInItsEncodingAtTheFirstBadByte) {
    struct Case {
        // Offsets include the byte-order mark, so the bad byte after "ok" is at 3 + 2 = 5. A
        // broken sequence is reported at its first byte. Two literals are split after \xFE because
        // the "a" that follows would be read as another hex digit.
        std::string bytes;
        const char* error;
    } cases[] = {
        {"<\0r\0"s, "a NUL character at byte offset 1 (UTF-16 text needs its byte-order mark"},
        {"ab\xC3(", "not valid UTF-8 at byte offset 2"},
        {"\xEF\xBB\xBFok\xFF", "not valid UTF-8 at byte offset 5"},
        {"\xC0\xAF", "not valid UTF-8 at byte offset 0"},           // overlong
        {"x\xED\xA0\x80", "not valid UTF-8 at byte offset 1"},      // a surrogate
        {"x\xF4\x90\x80\x80", "not valid UTF-8 at byte offset 1"},  // above U+10FFFF
        {"abc\xE2\x82", "not valid UTF-8 at byte offset 3"},        // cut off
        {"\xFF\xFE"
         "a\0b"s,
         "not valid UTF-16 little-endian at byte offset 4 (the text ends"},
        {"\xFE\xFF\xD8\x3D\0A"s, "not valid UTF-16 big-endian at byte offset 2 (a high surrogate"},
        {"\xFE\xFF\0A\xDC\x36"s, "not valid UTF-16 big-endian at byte offset 4 (a low surrogate"},
        {"\xFF\xFE"
         "a\0\0\0"s,
         "a NUL character at byte offset 4"},
    };
    for (const Case& c : cases) {
        const TextDecoder::Result result = TextDecoder::Decode(c.bytes);
        EXPECT_FALSE(result.ok());
        // A failed decode must not hand back the part that was read before the bad byte.
        EXPECT_TRUE(result.text.empty());
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    }
}

TEST(TextDecoder, TheReaderNamesTheFileInItsMessage) {
    engine::ScopedLogCapture log;
    EXPECT_EQ(game::XMLFileReader::DecodeText("<\0r\0"s, "xml/lang_de"), std::nullopt);
    EXPECT_TRUE(log.Contains("text resource xml/lang_de: a NUL character at byte offset 1",
                             engine::LogLevel::Error));
    EXPECT_EQ(game::XMLFileReader::DecodeText("\xFE\xFF\0<\0r\0/\0>"s, "xml/lang_fr"), "<r/>");
}

}  // namespace

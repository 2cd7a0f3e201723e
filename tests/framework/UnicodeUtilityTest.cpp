/*
 * Checks that text bytes are turned into UTF-8 according to their byte order mark, with ASCII as
 * the fallback and a replacement character for what cannot be decoded.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/scenes/UnicodeUtility.h"

using framework::UnicodeUtility;

namespace {
std::string Decode(const std::string& bytes) {
    return UnicodeUtility::GetString(bytes);
}
const std::string kReplacement = "\xEF\xBF\xBD";
}  // namespace

TEST(UnicodeUtilityTest, EmptyAndSingleByte) {
    EXPECT_EQ(Decode(""), "");
    EXPECT_EQ(Decode("A"), "A");
    EXPECT_EQ(Decode("\xFF"), kReplacement);
}

TEST(UnicodeUtilityTest, Utf16BigEndianLetterA) {
    // The explicit length is needed because a string built from a plain literal would end at the
    // first zero byte.
    EXPECT_EQ(Decode(std::string("\xFE\xFF\x00\x41", 4)), "A");
}

TEST(UnicodeUtilityTest, Utf8WithByteOrderMark) {
    // The second literal is split because a hex escape would otherwise swallow the following "a"
    // as another digit.
    EXPECT_EQ(Decode("\xEF\xBB\xBFh\xC3\xA9"), "h\xC3\xA9");
    EXPECT_EQ(Decode("\xEF\xBB\xBF"
                     "a\xC3"),
              "a" + kReplacement);
}

TEST(UnicodeUtilityTest, Utf16LittleEndianWithSurrogates) {
    // "é😀" in UTF-16 LE.
    const std::string bytes("\xFF\xFE\xE9\x00\x3D\xD8\x00\xDE", 8);
    EXPECT_EQ(Decode(bytes), "\xC3\xA9\xF0\x9F\x98\x80");
    // A lone high surrogate and a trailing odd byte.
    EXPECT_EQ(Decode(std::string("\xFF\xFE\x3D\xD8\x41\x00\x42", 7)),
              kReplacement + "A" + kReplacement);
}

TEST(UnicodeUtilityTest, Utf32BothOrders) {
    // The UTF-32 little endian mark begins with the UTF-16 one, so the longer mark has to be
    // tested first.
    EXPECT_EQ(Decode(std::string("\xFF\xFE\x00\x00\x41\x00\x00\x00\x00\xF6\x01\x00", 12)),
              "A\xF0\x9F\x98\x80");
    EXPECT_EQ(Decode(std::string("\x00\x00\xFE\xFF\x00\x00\x00\x41", 8)), "A");
    // 0x110000 is one past the last Unicode code point, 0x10FFFF.
    EXPECT_EQ(Decode(std::string("\x00\x00\xFE\xFF\x00\x11\x00\x00", 8)), kReplacement);
}

TEST(UnicodeUtilityTest, AnythingElseIsAscii) {
    EXPECT_EQ(Decode("plain text"), "plain text");
    // Without a mark the two UTF-8 bytes are not combined, so they give two replacements.
    EXPECT_EQ(Decode("caf\xC3\xA9"), "caf" + kReplacement + kReplacement);
    EXPECT_EQ(Decode("\xEF\xBB"), kReplacement + kReplacement);  // too short for a mark
}

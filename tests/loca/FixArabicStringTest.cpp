#include <gtest/gtest.h>

#include "loca/FixArabicString.h"
#include "platform/Log.h"

using game::FixArabicString;

TEST(FixArabicString, ShapesAndOrdersArabic) {
    // seen, lam, alef, meem: seen takes its initial form, lam and alef join into the final
    // lam-alef ligature, meem stands alone; the line is then written right to left.
    EXPECT_EQ(FixArabicString::GetFixedArabic("\u0633\u0644\u0627\u0645"), "\uFEE1\uFEFC\uFEB3");
    // Latin text and digits are left alone.
    EXPECT_EQ(FixArabicString::GetFixedArabic("Hello 123"), "Hello 123");
    // Each line is ordered on its own.
    EXPECT_EQ(FixArabicString::GetFixedArabic("\u0645\u0646\n\u0645\u0646"),
              "\uFEE6\uFEE3\n\uFEE6\uFEE3");
}

TEST(FixArabicString, DiacriticsAndDigits) {
    const char* text = "\u0645\u064E 12";  // meem with fatha, a space, 12
    // Digits keep their left-to-right order inside the right-to-left line.
    EXPECT_EQ(FixArabicString::GetFixedArabic(text, false, true), "\u0661\u0662 \uFEE1");
    EXPECT_EQ(FixArabicString::GetFixedArabic(text, false, false), "12 \uFEE1");
    EXPECT_EQ(FixArabicString::GetFixedArabic(text, true, false), "12 \uFEE1\u064E");
}

TEST(FixArabicString, LeavesBrokenTextAlone) {
    engine::ScopedLogCapture log;
    EXPECT_EQ(FixArabicString::GetFixedArabic("\u0645\xFF"), "\u0645\xFF");
    EXPECT_TRUE(log.Contains("not valid UTF-8", engine::LogLevel::Warning));
    EXPECT_EQ(FixArabicString::GetFixedArabic(""), "");
}

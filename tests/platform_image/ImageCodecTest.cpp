/*
 * Tests reading and writing PNG and JPEG pictures, from round trips to files that are damaged or
 * claim too large a size. Small helpers build the input: a picture whose bytes all differ, PNGs
 * patched with a fresh checksum and a JPEG with an altered size. The codec tests compare pixels or
 * error texts. The texture tests check that a failed load leaves the size as it was and logs the
 * name with the reason, and that a texture kept as its file is decoded when its pixels are asked
 * for.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/image/DecodedImage.h"
#include "platform/image/JpegDecoder.h"
#include "platform/image/PngCodec.h"
#include "platform/image/TextureIo.h"
#include "support/TestSupport.h"

namespace {

using engine::Texture;

std::filesystem::path DataFile(const char* name) {
    return std::filesystem::path(__FILE__).parent_path() / "data" / name;
}

std::string ReadData(const char* name) {
    auto read = engine::files::ReadAll(DataFile(name));
    // EXPECT, since ASSERT cannot be used in a function that returns a value; on failure the
    // caller goes on with what was read.
    EXPECT_TRUE(read.ok) << read.error;
    return read.data;
}

// A view into the string, which must outlive it. A temporary passed in lasts until the end of the
// full expression, long enough for a decode in the same call.
std::span<const std::uint8_t> Bytes(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// A 3 x 2 picture whose pixels all differ, with partial transparency.
Texture Sample() {
    Texture t("sample", 3, 2);
    auto px = t.mutablePixels();
    // 24 bytes, 11 apart: 7, 18, 29 and so on. The last, 23 * 11 + 7 = 260, wraps to 4.
    for (std::size_t i = 0; i < px.size(); ++i)
        px[i] = static_cast<std::uint8_t>(i * 11 + 7);
    return t;
}

// The CRC-32 that PNG chunks carry, worked out bit by bit here so patched files do not rely on the
// encoder. 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, which applies
// the polynomial without a branch.
std::uint32_t Crc32(std::span<const std::uint8_t> data) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::uint8_t byte : data) {
        crc ^= byte;
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Overwrites four bytes in place, highest first, so at + 4 must not pass the end. 100000 is
// written as 00 01 86 A0.
void PutBigEndian(std::string& s, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        s[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (24 - 8 * i)) & 0xFF);
}

// A valid PNG whose header claims a size far beyond what the decoder accepts.
std::string PngClaimingSize(std::uint32_t width, std::uint32_t height) {
    std::string png = engine::EncodeToPng(Sample()).bytes;
    // Signature (8), IHDR length (4), "IHDR" (4), width, height, ... CRC after 13 data bytes.
    PutBigEndian(png, 16, width);
    PutBigEndian(png, 20, height);
    // Runs after both sizes are in, over the type and 13 data bytes at 12-28. With a stale
    // checksum the file would be refused as damaged, not as too large.
    PutBigEndian(png, 29, Crc32(Bytes(png).subspan(12, 17)));
    return png;
}

std::string JpegClaimingSize(std::uint16_t width, std::uint16_t height) {
    std::string jpg = ReadData("red-blue-16x8.jpg");
    // FF C0 marks the baseline frame header. Two length bytes and one precision byte follow, then
    // height before width, which gives the offsets 5 to 8. JPEG has no checksum to renew.
    const std::size_t sof = jpg.find("\xFF\xC0");
    EXPECT_NE(sof, std::string::npos);
    jpg[sof + 5] = static_cast<char>(height >> 8);
    jpg[sof + 6] = static_cast<char>(height & 0xFF);
    jpg[sof + 7] = static_cast<char>(width >> 8);
    jpg[sof + 8] = static_cast<char>(width & 0xFF);
    return jpg;
}

TEST(PngCodec, RoundTripKeepsEveryChannelOrDropsAlphaOnRequest) {
    const Texture original = Sample();
    for (auto channels : {engine::PngChannels::Rgba, engine::PngChannels::Rgb}) {
        auto png = engine::EncodeToPng(original, channels);
        ASSERT_TRUE(png) << png.error;
        Texture back("back", 2, 2);
        ASSERT_TRUE(engine::LoadImageInto(back, png.bytes));
        ASSERT_EQ(back.width(), 3);
        ASSERT_EQ(back.height(), 2);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) {
                std::uint32_t expected = original.PixelAt(x, y);
                // Alpha is the low byte of PixelAt; a file without it reads back as opaque.
                if (channels == engine::PngChannels::Rgb)
                    expected |= 0xFF;
                EXPECT_EQ(back.PixelAt(x, y), expected) << x << "," << y;
            }
    }
}

TEST(PngCodec, RefusesPixelsThatDoNotMatchTheSize) {
    // One byte short of the 24 that 3 x 2 RGBA needs.
    std::vector<std::uint8_t> short_buffer(3 * 2 * 4 - 1);
    EXPECT_FALSE(engine::EncodePng(3, 2, short_buffer));
    EXPECT_FALSE(engine::EncodePng(0, 0, {}));
}

TEST(JpegDecoder, DecodesColourAndGreyIntoOpaqueRgba) {
    const auto colour = engine::DecodeJpeg(Bytes(ReadData("red-blue-16x8.jpg")));
    ASSERT_TRUE(colour) << colour.error;
    EXPECT_EQ(colour.width, 16);
    EXPECT_EQ(colour.height, 8);
    // Four bytes a pixel, 16 pixels a row: (13, 4, 2) is byte (4 * 16 + 13) * 4 + 2 = 310.
    auto at = [&](int x, int y, int c) { return colour.rgba[(y * 16 + x) * 4 + c]; };
    // JPEG is lossy, so colours are tested against bounds, at points well inside the two halves.
    EXPECT_GT(at(2, 4, 0), 230);  // red half
    EXPECT_LT(at(2, 4, 2), 30);
    EXPECT_LT(at(13, 4, 0), 30);  // blue half
    EXPECT_GT(at(13, 4, 2), 230);
    EXPECT_EQ(at(13, 4, 3), 255);

    const auto grey = engine::DecodeImage(Bytes(ReadData("grey-16x8.jpg")));
    ASSERT_TRUE(grey) << grey.error;
    EXPECT_NEAR(grey.rgba[0], 200, 3);
    EXPECT_EQ(grey.rgba[0], grey.rgba[1]);
    EXPECT_EQ(grey.rgba[3], 255);
}

TEST(TextureIo, DamagedDataLeavesThePlaceholderAndSaysWhy) {
    const std::string png = engine::EncodeToPng(Sample()).bytes;
    const std::string jpg = ReadData("red-blue-16x8.jpg");
    std::string badCrc = png;
    // Byte 30 lies in the header's checksum at 29-32, so the header itself stays intact.
    badCrc[30] = static_cast<char>(badCrc[30] ^ 0x55);
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", "", "no picture data"},
        {"text", "hello, this is not a picture", "not a PNG or JPEG"},
        {"png signature only", png.substr(0, 8), "damaged PNG"},
        {"truncated png", png.substr(0, png.size() / 2), "damaged PNG"},
        {"png header crc", badCrc, "damaged PNG"},
        {"png too large", PngClaimingSize(100000, 100000), "too large"},
        {"jpeg marker only", jpg.substr(0, 3), "damaged JPEG"},
        {"truncated jpeg", jpg.substr(0, jpg.size() / 2), "damaged JPEG"},
        {"jpeg too large", JpegClaimingSize(65000, 65000), "too large"},
    };
    for (const auto& c : cases) {
        engine::ScopedLogCapture log;
        Texture t("Portrait", 2, 2);
        EXPECT_FALSE(engine::LoadImageInto(t, c.bytes)) << c.what;
        EXPECT_EQ(t.width(), 2) << c.what;
        EXPECT_EQ(t.height(), 2) << c.what;
        EXPECT_TRUE(log.Contains("Portrait", engine::LogLevel::Error)) << c.what;
        EXPECT_TRUE(log.Contains(c.reason, engine::LogLevel::Error)) << c.what;
    }
}

// The same PNG with the first picture data chunk's content replaced by bytes that are no
// compressed stream, its checksum made right again.
std::string PngWithGarbledData() {
    std::string png = engine::EncodeToPng(Sample()).bytes;
    // Back from the chunk type to the start of its length field. Length, type, data and checksum
    // then sit at 0, 4, 8 and 8 + length.
    const std::size_t idat = png.find("IDAT") - 4;
    // Reads the lowest length byte alone, which holds while the data is under 256 bytes.
    const std::uint32_t length = static_cast<std::uint8_t>(png[idat + 3]);
    for (std::uint32_t i = 0; i < length; ++i)
        png[idat + 8 + i] = static_cast<char>(0xFF);
    PutBigEndian(png, idat + 8 + length, Crc32(Bytes(png).subspan(idat + 4, 4 + length)));
    return png;
}

TEST(PngCodec, TheStructureCheckRefusesDamagedFilesWithoutDecoding) {
    const std::string png = engine::EncodeToPng(Sample()).bytes;
    const auto good = engine::CheckPng(Bytes(png));
    ASSERT_TRUE(good) << good.error;
    EXPECT_EQ(good.width, 3);
    EXPECT_EQ(good.height, 2);
    EXPECT_TRUE(good.rgba.empty());
    std::string badData = png;
    const std::size_t idat = png.find("IDAT");
    // Here idat points at the type, so the data starts at + 4 and this flips bits in its third
    // byte.
    badData[idat + 6] = static_cast<char>(badData[idat + 6] ^ 0x55);
    // The end chunk is 12 bytes: length, type and checksum, with no data.
    std::string noEnd = png.substr(0, png.size() - 12);
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"text", "hello, this is not a picture", "not a PNG"},
        {"signature only", png.substr(0, 8), "cut off"},
        {"cut in its data", png.substr(0, idat + 12), "reaches past the end"},
        {"no end chunk", noEnd, "cut off"},
        {"data checksum", badData, "checksum of the IDAT chunk"},
        {"too large", PngClaimingSize(100000, 100000), "too large"},
    };
    for (const auto& c : cases) {
        const auto checked = engine::CheckPng(Bytes(c.bytes));
        EXPECT_FALSE(checked) << c.what;
        EXPECT_NE(checked.error.find(c.reason), std::string::npos)
            << c.what << ": " << checked.error;
    }
}

TEST(Texture, APictureKeptAsItsFileIsDecodedWhenItsPixelsAreFirstNeeded) {
    const Texture original = Sample();
    const std::string png = engine::EncodeToPng(original).bytes;
    Texture kept("kept", 0, 0);
    // The size is given, so width() answers without decoding; PixelAt below is what unpacks the
    // file.
    kept.AssignEncoded(3, 2, {png.begin(), png.end()}, "textures/kept.png");
    EXPECT_TRUE(kept.encoded());
    EXPECT_FALSE(kept.pixelsReleased());
    EXPECT_EQ(kept.width(), 3);
    EXPECT_EQ(kept.PixelAt(2, 1), original.PixelAt(2, 1));
    EXPECT_FALSE(kept.encoded());
    EXPECT_EQ(kept.pixels().size(), 3u * 2u * 4u);

    // Right checksums round a stream that does not inflate: only the decoder can tell.
    const std::string garbled = PngWithGarbledData();
    ASSERT_TRUE(engine::CheckPng(Bytes(garbled)));
    engine::ScopedLogCapture log;
    Texture broken("broken", 0, 0);
    broken.AssignEncoded(3, 2, {garbled.begin(), garbled.end()}, "textures/broken.png");
    EXPECT_EQ(broken.PixelAt(0, 0), 0u);
    // A second request for pixels after the failed decode: still empty, and no second error in the
    // log.
    EXPECT_TRUE(broken.pixels().empty());
    EXPECT_TRUE(broken.pixelsReleased());
    EXPECT_TRUE(log.Contains("textures/broken.png", engine::LogLevel::Error));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << "said once";
}

TEST(TextureIo, WritesAPngFileThatReadsBack) {
    testing_support::TempDir dir;
    const auto file = dir.path() / "Screenshot.png";
    ASSERT_TRUE(engine::WritePngFile(Sample(), file, engine::PngChannels::Rgb));
    auto read = engine::ReadTextureFile(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->name(), "Screenshot");
    EXPECT_EQ(read->PixelAt(1, 1), Sample().PixelAt(1, 1) | 0xFF);

    engine::ScopedLogCapture log;
    EXPECT_FALSE(engine::ReadTextureFile(dir.path() / "missing.png"));
    EXPECT_TRUE(log.Contains("missing.png", engine::LogLevel::Error));
}

}  // namespace

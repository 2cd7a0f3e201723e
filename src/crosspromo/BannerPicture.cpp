/*
 * Keeps banner pictures on disk and turns them back into textures. Store checks the size in the
 * header, decodes the bytes and writes them again as PNG; Load later reads such a file. Both work
 * on a path that the caller builds with CacheFile.
 */
#include "crosspromo/BannerPicture.h"

#include "crosspromo/PictureHeader.h"
#include "platform/Files.h"
#include "platform/image/DecodedImage.h"
#include "platform/image/PngCodec.h"
#include "platform/image/TextureIo.h"

namespace game::CrossPromo {

namespace {

// A cache file is written by this module from a picture of at most kMaxSide x kMaxSide; a
// larger file is not one of ours.
constexpr std::size_t kMaxCacheFileBytes = std::size_t{80} << 20;

}  // namespace

// Version 3 of "a.png" becomes "3_a.png", so a newer version never picks up the picture of an
// older one.
std::filesystem::path BannerPicture::CacheFile(const std::filesystem::path& folder,
                                               std::int64_t version, std::string_view name) {
    return folder / (std::to_string(version) + "_" + std::string(name));
}

bool BannerPicture::Store(std::span<const std::uint8_t> bytes, const std::filesystem::path& file,
                          std::string& error) {
    // The header comes first so that an oversized picture costs no memory for its pixels.
    const std::optional<PictureSize> size = ReadPictureSize(bytes);
    if (!size) {
        error = "not a PNG or JPEG picture";
        return false;
    }
    if (size->width == 0 || size->height == 0 || size->width > kMaxSide ||
        size->height > kMaxSide) {
        error = "picture of " + std::to_string(size->width) + " x " + std::to_string(size->height) +
                " refused (at most " + std::to_string(kMaxSide) + " x " + std::to_string(kMaxSide) +
                ")";
        return false;
    }
    const engine::DecodedImage image = engine::DecodeImage(bytes);
    if (!image) {
        error = image.error;
        return false;
    }
    const engine::EncodedPng png = engine::EncodePng(image.width, image.height, image.rgba);
    if (!png) {
        error = png.error;
        return false;
    }
    return engine::files::AtomicReplace(file, png.bytes, &error);
}

bool BannerPicture::Load(const std::filesystem::path& file, engine::TexturePtr& texture) {
    // Set before the read, so the caller holds a valid texture even when this returns false.
    texture = std::make_shared<engine::Texture>(file.stem().string(), 2, 2);
    const engine::ReadResult read = engine::files::ReadAll(file, kMaxCacheFileBytes);
    if (!read)
        return false;
    return engine::LoadImageInto(*texture, read.data);
}

}  // namespace game::CrossPromo

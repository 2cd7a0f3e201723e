#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "platform/image/Texture.h"

namespace game::CrossPromo {

// Banner pictures in the cache folder: downloaded pictures are checked, decoded and kept as PNG
// files (whatever the name's extension says), and read back into textures for the panel.
class BannerPicture {
  public:
    // Larger pictures are refused by their header, before any pixel is decoded.
    static constexpr std::uint32_t kMaxSide = 4096;

    // The cache file of a banner: folder / (version + "_" + name).
    static std::filesystem::path CacheFile(const std::filesystem::path& folder,
                                           std::int64_t version, std::string_view name);

    // Decodes a downloaded picture and replaces `file` with it as PNG, atomically. False when
    // the bytes are not a picture, state a size over kMaxSide, do not decode or cannot be
    // written; `error` says why and nothing is left on disk.
    static bool Store(std::span<const std::uint8_t> bytes, const std::filesystem::path& file,
                      std::string& error);

    // The picture of a cache file in a new texture; a 2 x 2 placeholder (and false) when the
    // file cannot be read or decoded.
    static bool Load(const std::filesystem::path& file, engine::TexturePtr& texture);
};

}  // namespace game::CrossPromo

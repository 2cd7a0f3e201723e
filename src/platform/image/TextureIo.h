#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "platform/image/PngCodec.h"
#include "platform/image/Texture.h"

namespace engine {

// Decodes a PNG or JPEG into `texture`, which takes the picture's size (a texture made 2 x 2 as
// a placeholder grows to the picture). On failure the texture is left as it was, the reason is
// logged with the texture's name and false is returned.
bool LoadImageInto(Texture& texture, std::span<const std::uint8_t> bytes);
bool LoadImageInto(Texture& texture, std::string_view bytes);

// Reads a picture file into a new texture named after the file's stem; null (logged) when the
// file is missing or not a picture.
TexturePtr ReadTextureFile(const std::filesystem::path& file);

EncodedPng EncodeToPng(const Texture& texture, PngChannels channels = PngChannels::Rgba);

// Encodes and replaces `file` atomically: a reader sees the old photo or the new one, never half.
bool WritePngFile(const Texture& texture, const std::filesystem::path& file,
                  PngChannels channels = PngChannels::Rgba, std::string* error = nullptr);

}  // namespace engine

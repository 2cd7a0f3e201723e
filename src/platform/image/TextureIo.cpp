/*
 * Carries pictures between encoded bytes, files and textures. Reading runs from file to bytes to
 * decoded pixels to texture, and the first stage that fails logs its reason and ends the chain.
 * Writing finishes the PNG in memory before the file is touched, so an encoding error leaves an
 * existing file alone.
 */
#include "platform/image/TextureIo.h"

#include "platform/Files.h"
#include "platform/Log.h"

namespace engine {

bool LoadImageInto(Texture& texture, std::span<const std::uint8_t> bytes) {
    DecodedImage image = DecodeImage(bytes);
    if (!image) {
        Log::Error("Cannot load the picture '" + texture.name() + "': " + image.error);
        return false;
    }
    texture.Assign(image.width, image.height, std::move(image.rgba));
    return true;
}

bool LoadImageInto(Texture& texture, std::string_view bytes) {
    // The bytes are viewed through another pointer type, not copied.
    return LoadImageInto(
        texture, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

TexturePtr ReadTextureFile(const std::filesystem::path& file) {
    ReadResult read = files::ReadAll(file);
    if (!read) {
        Log::Error("Cannot read the picture '" + file.string() + "': " + read.error);
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(file.stem().string(), 2, 2);
    if (!LoadImageInto(*texture, read.data))
        return nullptr;
    return texture;
}

EncodedPng EncodeToPng(const Texture& texture, PngChannels channels) {
    return EncodePng(texture.width(), texture.height(), texture.pixels(), channels);
}

bool WritePngFile(const Texture& texture, const std::filesystem::path& file, PngChannels channels,
                  std::string* error) {
    EncodedPng png = EncodeToPng(texture, channels);
    std::string reason;
    if (!png)
        reason = png.error;
    else if (files::AtomicReplace(file, png.bytes, &reason))
        return true;
    // Both failures meet here: `reason` holds either the encoder's error or what AtomicReplace
    // reported. On success `error` is not written.
    Log::Error("Cannot write the picture '" + file.string() + "': " + reason);
    if (error)
        *error = reason;
    return false;
}

}  // namespace engine

// Pictures from the data folder and from downloads: decoding must refuse damaged data without
// crashing, and whatever decodes must survive a PNG round trip unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/image/DecodedImage.h"
#include "platform/image/JpegDecoder.h"
#include "platform/image/PngCodec.h"

namespace {
void CheckRoundTrip(const engine::DecodedImage& image) {
    if (!image)
        return;
    if (image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4)
        std::abort();
    const auto png = engine::EncodePng(image.width, image.height, image.rgba);
    if (!png)
        std::abort();
    const auto back = engine::DecodePng(
        std::span(reinterpret_cast<const std::uint8_t*>(png.bytes.data()), png.bytes.size()));
    if (!back || back.width != image.width || back.height != image.height ||
        back.rgba != image.rgba)
        std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    // Each decoder sees every input, with or without its signature.
    CheckRoundTrip(engine::DecodePng(bytes));
    CheckRoundTrip(engine::DecodeJpeg(bytes));
    engine::DecodeImage(bytes);
    return 0;
}

#pragma once

// The text decoder for downloaded or packaged text files.

#include <cstdint>
#include <span>
#include <string>

namespace framework {

class UnicodeUtility {
  public:
    // Decodes by the byte-order mark into UTF-8:
    //   no data: ""; fewer than 2 bytes: ASCII;
    //   EF BB BF: UTF-8 from byte 3;
    //   FF FE 00 00: UTF-32 LE from byte 4; FF FE otherwise: UTF-16 LE from byte 2;
    //   00 00 FE FF: UTF-32 BE from byte 4; FE FF: UTF-16 BE from byte 2;
    //   anything else: ASCII, bytes above 127 becoming U+FFFD.
    // Invalid sequences (lone surrogates, values above U+10FFFF, a trailing partial unit) become
    // U+FFFD.
    static std::string GetString(std::span<const std::uint8_t> data);
    static std::string GetString(std::string_view bytes) {
        return GetString(std::span<const std::uint8_t>(
            reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    }
};

}  // namespace framework

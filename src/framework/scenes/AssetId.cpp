/*
 * Folds the four words of an identifier into a hash and a fixed-width text form.
 */
#include "framework/scenes/AssetId.h"

#include <cstdio>

namespace framework {

std::size_t AssetId::hash() const {
    const auto h = [](std::int32_t v) { return static_cast<std::size_t>(v); };
    return h(m_G) ^ h(m_U) ^ h(m_I) ^ h(m_D);
}

std::string AssetId::ToString() const {
    // Thirty-two digits and the terminating zero; the unsigned casts make a word of -1 print as
    // ffffffff.
    char text[33];
    std::snprintf(text, sizeof text, "%08x%08x%08x%08x", static_cast<std::uint32_t>(m_G),
                  static_cast<std::uint32_t>(m_U), static_cast<std::uint32_t>(m_I),
                  static_cast<std::uint32_t>(m_D));
    return text;
}

}  // namespace framework

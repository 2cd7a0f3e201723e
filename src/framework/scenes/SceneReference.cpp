/*
 * Checks, names, prints, parses and hashes the four-word scene identifier. An authored name
 * answers name() directly; otherwise SceneLibrary is searched for an entry with equal words.
 * ToGUID and FromGUID are inverses for the words, and neither carries the name.
 */
#include "framework/scenes/SceneReference.h"

#include <cstdio>

#include "framework/scenes/SceneLibrary.h"

namespace framework {

bool SceneReference::isValid() const {
    // Unsigned addition wraps, where signed overflow would be undefined. Words 1, -1, 0, 0 also
    // sum to 0.
    const std::uint32_t sum = static_cast<std::uint32_t>(m_G) + static_cast<std::uint32_t>(m_U) +
                              static_cast<std::uint32_t>(m_I) + static_cast<std::uint32_t>(m_D);
    return sum != 0;
}

std::string SceneReference::name() const {
    if (!m_SceneName.empty())
        return m_SceneName;
    return isValid() ? SceneLibrary::GetSceneName(*this) : std::string();
}

std::string SceneReference::ToGUID() const {
    // 32 digits and the terminating zero.
    char text[33];
    std::snprintf(text, sizeof text, "%08x%08x%08x%08x", static_cast<std::uint32_t>(m_G),
                  static_cast<std::uint32_t>(m_U), static_cast<std::uint32_t>(m_I),
                  static_cast<std::uint32_t>(m_D));
    return text;
}

std::optional<SceneReference> SceneReference::FromGUID(std::string_view assetGUID) {
    if (assetGUID.size() != 32)
        return std::nullopt;
    std::uint32_t words[4] = {};
    for (std::size_t i = 0; i < 32; ++i) {
        const char c = assetGUID[i];
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            return std::nullopt;
        // Eight digits fill one word, highest first, so i / 8 moves on at digits 8, 16 and 24.
        // "0000001f" ends as 1 * 16 + 15 = 31.
        words[i / 8] = words[i / 8] * 16 + static_cast<std::uint32_t>(digit);
    }
    SceneReference r;
    r.m_G = static_cast<std::int32_t>(words[0]);
    r.m_U = static_cast<std::int32_t>(words[1]);
    r.m_I = static_cast<std::int32_t>(words[2]);
    r.m_D = static_cast<std::int32_t>(words[3]);
    return r;
}

std::size_t SceneReference::hash() const {
    const auto h = [](std::int32_t v) { return static_cast<std::size_t>(v); };
    // m_SceneName stays out because operator== ignores it, and equal references must hash alike.
    return h(m_G) ^ (h(m_U) << 2) ^ (h(m_I) >> 2) ^ (h(m_D) >> 1);
}

}  // namespace framework

#pragma once

// The 128-bit identifier of an asset inside a bundle, in four words.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>

namespace framework {

struct AssetId {
    std::int32_t m_G = 0;
    std::int32_t m_U = 0;
    std::int32_t m_I = 0;
    std::int32_t m_D = 0;

    // Compares m_G, then m_U, m_I and m_D as signed numbers.
    friend auto operator<=>(const AssetId&, const AssetId&) = default;
    friend bool operator==(const AssetId&, const AssetId&) = default;

    std::size_t hash() const;
    // 32 lower-case hexadecimal digits.
    std::string ToString() const;

    template <class V>
    void Fields(V& v) {
        v("m_G", m_G);
        v("m_U", m_U);
        v("m_I", m_I);
        v("m_D", m_D);
    }
};

}  // namespace framework

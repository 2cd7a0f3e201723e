#pragma once

// A reference to a LocaTextAsset as components hold it.
//
//   LocaString m_Title;                 // authored
//   label.SetText(m_Title.ToString());  // the text in the game language
//   m_Title.Format({"3"});              // "{0}" placeholders filled in

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "framework/text/LocaTextAsset.h"

namespace framework {

struct LocaString {
    // The asset's 128-bit identifier, in four parts (as in SceneReference).
    std::uint32_t m_G = 0;
    std::uint32_t m_U = 0;
    std::uint32_t m_I = 0;
    std::uint32_t m_D = 0;
    const LocaTextAsset* m_Asset = nullptr;  // not owned

    LocaString() = default;
    explicit LocaString(const LocaTextAsset* asset) : m_Asset(asset) {}

    bool valid() const { return m_Asset != nullptr; }
    // A hash of the identifier.
    std::uint32_t hash() const;

    // The asset's text in the game language.
    std::string ToString() const { return LocaTextAsset::GetString(m_Asset); }
    explicit operator std::string() const { return ToString(); }
    // The text with its "{0}", "{1}", ... placeholders filled in from `args`.
    std::string Format(std::span<const std::string> args) const;
    std::string Format(std::initializer_list<std::string> args) const {
        const std::vector<std::string> values(args);
        return Format(std::span<const std::string>(values));
    }

    template <class V>
    void Fields(V& v) {
        int g = static_cast<int>(m_G), u = static_cast<int>(m_U), i = static_cast<int>(m_I),
            d = static_cast<int>(m_D);
        v("m_G", g);
        v("m_U", u);
        v("m_I", i);
        v("m_D", d);
        m_G = static_cast<std::uint32_t>(g);
        m_U = static_cast<std::uint32_t>(u);
        m_I = static_cast<std::uint32_t>(i);
        m_D = static_cast<std::uint32_t>(d);
    }
};

}  // namespace framework

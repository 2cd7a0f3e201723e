#pragma once

// A reference to a LocaTextAsset as components hold it, authored as the asset file's path:
//
//   {"type": "UIEventSetTooltip", "m_Text": "data/text/demo/tooltip_music.json"}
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
#include "framework/text/LocaTextRef.h"

namespace framework {

struct LocaString : LocaTextRef {
    // The asset's 128-bit identifier, in four parts (as in SceneReference); assets read from
    // files are told apart by their path instead.
    std::uint32_t m_G = 0;
    std::uint32_t m_U = 0;
    std::uint32_t m_I = 0;
    std::uint32_t m_D = 0;

    LocaString() = default;
    explicit LocaString(const LocaTextAsset* asset) : LocaTextRef(asset) {}

    // The asset is set (and, for a path, could be read).
    bool valid() const { return get() != nullptr; }
    // A hash of the identifier and the path.
    std::uint32_t hash() const;

    // The asset's text in the game language ("<null>" without one).
    std::string ToString() const { return LocaTextAsset::GetString(get()); }
    explicit operator std::string() const { return ToString(); }
    // The text with its "{0}", "{1}", ... placeholders filled in from `args`.
    std::string Format(std::span<const std::string> args) const;
    std::string Format(std::initializer_list<std::string> args) const {
        const std::vector<std::string> values(args);
        return Format(std::span<const std::string>(values));
    }
};

}  // namespace framework

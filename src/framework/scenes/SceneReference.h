#pragma once

// A reference to a scene: the 128-bit identifier of its scene file, in four words, which the
// scene library maps to the scene's name. A reference may also carry the name itself (scenes
// authored by name), which then wins.
//
//   {"m_Scene": {"m_G": 1, "m_U": 2, "m_I": 3, "m_D": 4}}
//   {"m_Scene": {"m_SceneName": "demo_menu"}}

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace framework {

struct SceneReference {
    std::int32_t m_G = 0;
    std::int32_t m_U = 0;
    std::int32_t m_I = 0;
    std::int32_t m_D = 0;
    std::string m_SceneName;

    // False when the four words sum to 0 (wrapping), as the all-zero reference does.
    bool isValid() const;
    // The authored name, else the scene library's name for the identifier (empty when unknown).
    std::string name() const;
    bool valid() const { return !name().empty(); }

    // 32 lower-case hexadecimal digits.
    std::string ToGUID() const;
    std::string ToString() const { return "guid: " + ToGUID(); }
    // None for a text that is not 32 hexadecimal digits.
    static std::optional<SceneReference> FromGUID(std::string_view assetGUID);
    std::size_t hash() const;

    // The identifiers are equal (the names are not compared).
    friend bool operator==(const SceneReference& a, const SceneReference& b) {
        return a.m_G == b.m_G && a.m_U == b.m_U && a.m_I == b.m_I && a.m_D == b.m_D;
    }

    template <class V>
    void Fields(V& v) {
        v("m_G", m_G);
        v("m_U", m_U);
        v("m_I", m_I);
        v("m_D", m_D);
        v("m_SceneName", m_SceneName);
    }
};

}  // namespace framework

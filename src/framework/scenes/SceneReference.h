#pragma once

// A reference to a scene. Only the least the application services need is here: the scene's
// 128-bit identifier as authored and its name, which the scene library would
// otherwise resolve from the identifier.

#include <cstdint>
#include <string>

namespace framework {

struct SceneReference {
    std::uint32_t m_G = 0;
    std::uint32_t m_U = 0;
    std::uint32_t m_I = 0;
    std::uint32_t m_D = 0;
    std::string m_SceneName;

    const std::string& name() const { return m_SceneName; }
    bool valid() const { return !m_SceneName.empty(); }

    template <class V>
    void Fields(V& v) {
        v("m_SceneName", m_SceneName);
    }
};

}  // namespace framework

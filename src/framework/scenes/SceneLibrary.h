#pragma once

// Maps scene references to scene names, read from "scene_library.json" among the streaming
// assets:
//
//   {"m_List": [{"sceneRef": {"m_G": 1, "m_U": 2, "m_I": 3, "m_D": 4}, "sceneName": "demo_menu"}]}
//
// One library per running engine. A missing file gives an empty library; a damaged one is
// reported with its JSON paths and gives an empty library too.

#include <string>
#include <string_view>
#include <vector>

#include "framework/scenes/SceneReference.h"

namespace framework {

class SceneLibrary {
  public:
    static constexpr std::string_view k_FileName = "scene_library.json";

    struct Entry {
        SceneReference sceneRef;
        std::string sceneName;

        template <class V>
        void Fields(V& v) {
            v("sceneRef", sceneRef);
            v("sceneName", sceneName);
        }
    };
    std::vector<Entry> m_List;

    template <class V>
    void Fields(V& v) {
        v("m_List", m_List);
    }

    // Reads the library of the running engine (the file is local: it is read at once).
    static void LoadAsync();
    static bool isLoaded();
    // The library once loaded, else null.
    static const SceneLibrary* instance();
    // The first listed name for the reference; empty when it is not listed or nothing is loaded.
    static std::string GetSceneName(const SceneReference& sceneRef);
    static std::string assetPath();

    // Parses a library text; the library stays empty (with error lines naming `label`) when the
    // text is damaged.
    static SceneLibrary Parse(std::string_view text, std::string_view label);
    void AddScene(std::string sceneName, SceneReference sceneRef);
};

}  // namespace framework

/*
 * Loads the table that turns a scene's identifier into its name and answers lookups from it.
 * LoadAsync builds a library aside, fills it through Parse and hands it to the running engine's
 * state, where GetSceneName finds it through instance. A lookup made before the load finds no
 * library and gives an empty name.
 */
#include "framework/scenes/SceneLibrary.h"

#include <memory>

#include "framework/EngineState.h"
#include "framework/scenes/ApplicationEntry.h"
#include "platform/Files.h"
#include "platform/JsonFields.h"
#include "platform/Log.h"

namespace framework {

namespace {

struct SceneLibraryState final : engine::EngineService {
    std::unique_ptr<SceneLibrary> library;
};

}  // namespace

std::string SceneLibrary::assetPath() {
    return ApplicationUtility::CombineStreamingAssetsPath(k_FileName);
}

SceneLibrary SceneLibrary::Parse(std::string_view text, std::string_view label) {
    SceneLibrary library;
    // On failure a new library is returned, so entries filled before the damage never get out.
    if (!engine::ReadJsonRecord(text, label, library))
        return SceneLibrary{};
    return library;
}

void SceneLibrary::LoadAsync() {
    SceneLibraryState* state = CurrentState<SceneLibraryState>();
    if (state == nullptr)
        return;
    const std::string path = assetPath();
    auto library = std::make_unique<SceneLibrary>();
    if (engine::files::Exists(path)) {
        const engine::ReadResult file = engine::files::ReadAll(path);
        if (file)
            *library = Parse(file.data, path);
        else
            engine::Log::Error("The scene library " + path + " cannot be read: " + file.error);
    }
    // Reached with a missing or unreadable file too, so isLoaded is then true with an empty list.
    // A second load destroys the former library, and pointers taken from instance end with it.
    state->library = std::move(library);
}

bool SceneLibrary::isLoaded() {
    return instance() != nullptr;
}

const SceneLibrary* SceneLibrary::instance() {
    const SceneLibraryState* state = FindCurrentState<SceneLibraryState>();
    return state ? state->library.get() : nullptr;
}

std::string SceneLibrary::GetSceneName(const SceneReference& sceneRef) {
    if (const SceneLibrary* library = instance())
        for (const Entry& entry : library->m_List)
            if (entry.sceneRef == sceneRef)
                return entry.sceneName;
    return {};
}

void SceneLibrary::AddScene(std::string sceneName, SceneReference sceneRef) {
    sceneRef.m_SceneName.clear();
    m_List.push_back(Entry{std::move(sceneRef), std::move(sceneName)});
}

}  // namespace framework

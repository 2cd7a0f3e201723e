#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Receivers.h"
#include "platform/SceneObject.h"

namespace engine {

class ObjectLoader;
class World;

// The numbered scenes of "scenes/build.json" ({"scenes": ["sleep", "room", ...]}, each loaded
// from "scenes/NAME.scene.json") and loading them singly or additively. Loads requested during a
// frame happen at its end; LoadSceneNow loads at once.
class SceneManager {
  public:
    SceneManager(World& world, ObjectLoader& loader);

    // Reads the build list; false (with a log line) when it is missing or broken.
    bool LoadBuildList(std::string_view path = "scenes/build.json");
    void SetBuildList(std::vector<std::string> names) { names_ = std::move(names); }
    int sceneCount() const { return static_cast<int>(names_.size()); }
    std::string_view SceneName(int index) const;
    int IndexOf(std::string_view name) const;  // -1 when not in the list

    // Queue a load for the end of this frame; false for an unknown scene.
    bool LoadScene(int index, LoadSceneMode mode = LoadSceneMode::Single);
    bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    bool LoadSceneNow(int index, LoadSceneMode mode = LoadSceneMode::Single);
    bool UnloadScene(int index);
    bool loadPending() const { return !pending_.empty(); }
    // Runs the queued loads (the engine calls it at the end of each frame).
    void ProcessPending();

    // The open (active) scene: the last one loaded singly, or -1.
    int activeSceneIndex() const { return active_; }
    std::string_view activeSceneName() const { return SceneName(active_); }
    const std::vector<int>& loadedScenes() const { return loaded_; }
    bool IsLoaded(int index) const;

    using LoadedCallback = std::function<void(const SceneInfo&, LoadSceneMode)>;
    int AddLoadedListener(LoadedCallback callback);
    void RemoveLoadedListener(int id);

  private:
    struct Request {
        int index;
        LoadSceneMode mode;
    };
    void Notify(int index, LoadSceneMode mode);

    World& world_;
    ObjectLoader& loader_;
    std::vector<std::string> names_;
    std::vector<Request> pending_;
    std::vector<int> loaded_;
    int active_ = -1;
    std::vector<std::pair<int, LoadedCallback>> listeners_;
    int nextListener_ = 1;
};

}  // namespace engine

#pragma once

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ObjectLoader.h"
#include "platform/Receivers.h"
#include "platform/Result.h"
#include "platform/SceneObject.h"

namespace engine {

class World;

// The numbered scenes of "scenes/build.json" ({"scenes": ["sleep", "room", ...]}, each loaded
// from "scenes/NAME.scene.json") and loading them singly or additively. Loads requested during a
// frame happen at its end; LoadSceneNow loads at once; LoadSceneAsync reads the file away from
// the frame and builds the scene at the end of a later frame once it may.
class SceneManager {
  public:
    // A scene load that runs over frames. Its progress is 0 while the file is read, 0.9 once the
    // scene is ready to be built, and 1 when it has been built and announced (or has failed).
    // The file is read on another thread during the frame after the request: at that frame's
    // end the load waits for the read if it has not finished, so a load takes the same number of
    // frames on every run. A load that may not activate stops at 0.9 until it may; loads
    // activate in the order they were asked for, so one that waits holds back those after it.
    class AsyncLoad {
      public:
        float progress() const;
        bool isDone() const { return stage_ == Stage::Done; }
        bool failed() const { return failed_; }
        int sceneIndex() const { return index_; }
        LoadSceneMode mode() const { return mode_; }
        bool allowSceneActivation() const { return allowActivation_; }
        void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
        // Called once when the load is done, after the loaded-scene notification.
        void OnCompleted(std::function<void(const AsyncLoad&)> callback) {
            completed_ = std::move(callback);
        }

      private:
        friend class SceneManager;
        enum class Stage { Reading, Ready, Done };
        int index_ = -1;
        LoadSceneMode mode_ = LoadSceneMode::Single;
        Stage stage_ = Stage::Reading;
        bool allowActivation_ = true;
        bool failed_ = false;
        int frameEndsSeen_ = 0;
        std::string file_;
        // The reading thread owns what it makes until it hands it over.
        std::future<Result<std::shared_ptr<const ObjectLoader::ParsedScene>>> reading_;
        std::shared_ptr<const ObjectLoader::ParsedScene> parsed_;
        std::string error_;
        std::function<void(const AsyncLoad&)> completed_;
    };

    SceneManager(World& world, ObjectLoader& loader);
    ~SceneManager();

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
    // Starts reading the scene at once; null (with a log line) for an unknown scene.
    std::shared_ptr<AsyncLoad> LoadSceneAsync(int index,
                                              LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncLoad> LoadSceneAsync(std::string_view name,
                                              LoadSceneMode mode = LoadSceneMode::Single);
    // Destroys the objects of a loaded scene at the end of the frame; false when it is not
    // loaded.
    bool UnloadScene(int index);
    bool UnloadScene(std::string_view name);
    bool loadPending() const { return !pending_.empty() || !async_.empty(); }
    // Runs the queued loads and moves the asynchronous ones on (the engine calls it at the end
    // of each frame).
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
    // Clears the way for a scene (a single load removes what is not kept) and builds it.
    bool Activate(int index, LoadSceneMode mode, bool readOffTheFrame,
                  const std::function<std::optional<std::vector<SceneObject*>>()>& build);
    void ProcessAsync();
    std::string FileOf(int index) const;

    World& world_;
    ObjectLoader& loader_;
    std::vector<std::string> names_;
    std::vector<Request> pending_;
    std::vector<std::shared_ptr<AsyncLoad>> async_;  // in the order asked for
    std::vector<int> loaded_;
    int active_ = -1;
    std::vector<std::pair<int, LoadedCallback>> listeners_;
    int nextListener_ = 1;
};

}  // namespace engine

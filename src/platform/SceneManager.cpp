/*
 * Turns scene names and indices into loads: at once, queued for the frame's end, or read on
 * another thread. ProcessPending drains the queue first and then advances the asynchronous loads;
 * every route meets in Activate, which clears, builds, records and announces the scene in that
 * order. Queued requests, loaded_ and active_ hold positions in names_, so the build list has to
 * be set before loading, and replacing it changes which scenes those numbers mean.
 */
#include "platform/SceneManager.h"

#include <algorithm>

#include "platform/Files.h"
#include "platform/JsonFields.h"
#include "platform/Log.h"
#include "platform/ObjectLoader.h"
#include "platform/Trace.h"
#include "platform/World.h"

namespace engine {

SceneManager::SceneManager(World& world, ObjectLoader& loader) : world_(world), loader_(loader) {}

// Reads still running finish before the loader they were started for goes.
SceneManager::~SceneManager() = default;

namespace {

// "scenes/build.json": the scene names in build order.
struct BuildList {
    std::vector<std::string> scenes;
    void Fields(FieldVisitor& v) {
        v.Require("scenes");
        v("scenes", scenes);
        for (std::size_t i = 0; i < scenes.size(); ++i)
            if (scenes[i].empty())
                v.Fail("scenes/" + std::to_string(i), "expected a scene name");
    }
};

}  // namespace

bool SceneManager::LoadBuildList(std::string_view path) {
    auto file = files::ReadDataFile(loader_.dataDir(), path);
    if (!file) {
        Log::Error(std::string(path) + ": /: cannot read the scene list: " + file.error().message);
        return false;
    }
    BuildList list;
    if (!ReadJsonRecord(*file, path, list))
        return false;
    // The names are replaced only after reading and parsing succeed, so a failure keeps the
    // earlier list.
    names_ = std::move(list.scenes);
    return true;
}

// An index out of range, including the -1 of activeSceneIndex, yields an empty view. Otherwise the
// view points into names_ and must not outlive that list.
std::string_view SceneManager::SceneName(int index) const {
    if (index < 0 || index >= sceneCount())
        return {};
    return names_[static_cast<std::size_t>(index)];
}

int SceneManager::IndexOf(std::string_view name) const {
    for (int i = 0; i < sceneCount(); ++i)
        if (names_[static_cast<std::size_t>(i)] == name)
            return i;
    return -1;
}

bool SceneManager::IsLoaded(int index) const {
    return std::find(loaded_.begin(), loaded_.end(), index) != loaded_.end();
}

bool SceneManager::LoadScene(int index, LoadSceneMode mode) {
    if (index < 0 || index >= sceneCount()) {
        Log::Error("Scene " + std::to_string(index) + " is not in the scene list");
        return false;
    }
    pending_.push_back({index, mode});
    return true;
}

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    const int index = IndexOf(name);
    if (index < 0) {
        Log::Error("Scene '" + std::string(name) + "' is not in the scene list");
        return false;
    }
    return LoadScene(index, mode);
}

void SceneManager::ProcessPending() {
    // A load may queue another (a loaded notification switching on); run until settled.
    for (int round = 0; round < 8 && !pending_.empty(); ++round) {
        // The batch is moved out because a load may append to pending_ through LoadScene while the
        // loop runs; such requests wait for the next round. What is left after eight rounds stays
        // queued for the next call, so scenes that keep requesting each other cannot hang the
        // frame.
        auto requests = std::move(pending_);
        pending_.clear();
        for (const Request& r : requests)
            LoadSceneNow(r.index, r.mode);
    }
    ProcessAsync();
}

std::string SceneManager::FileOf(int index) const {
    return "scenes/" + names_[static_cast<std::size_t>(index)] + ".scene.json";
}

// A failed build returns before the scene is recorded or announced, but a single load has by then
// removed the old objects, and they are not restored.
bool SceneManager::Activate(
    int index, LoadSceneMode mode, bool readOffTheFrame,
    const std::function<std::optional<std::vector<SceneObject*>>()>& build) {
    if (mode == LoadSceneMode::Single) {
        // Everything not kept goes, with its hooks, before the new scene arrives.
        std::vector<SceneObject*> doomed;
        for (SceneObject* root : world_.roots())
            if (!root->keepOnLoad())
                doomed.push_back(root);
        for (SceneObject* root : doomed)
            if (root->lifetime().alive())
                world_.DestroyImmediate(*root);
        world_.FlushDestroyed();
        loaded_.clear();
    }
    const SceneId previous = world_.currentScene();
    world_.SetCurrentScene(index);
    auto roots = build();
    // An additive load restores the previous current scene: with 0 current, loading 3 switches to
    // 3 for the build and then back to 0.
    world_.SetCurrentScene(mode == LoadSceneMode::Single ? index : previous);
    if (!roots)
        return false;
    if (!IsLoaded(index))
        loaded_.push_back(index);
    if (mode == LoadSceneMode::Single)
        active_ = index;
    Trace::Event("scene", {{"name", SceneName(index)},
                           {"mode", mode == LoadSceneMode::Single ? "single" : "additive"},
                           {"async", readOffTheFrame}});
    Notify(index, mode);
    return true;
}

bool SceneManager::LoadSceneNow(int index, LoadSceneMode mode) {
    // Queued requests are checked again here, since the build list may have been replaced after
    // LoadScene accepted them.
    if (index < 0 || index >= sceneCount()) {
        Log::Error("Scene " + std::to_string(index) + " is not in the scene list");
        return false;
    }
    const std::string file = FileOf(index);
    return Activate(index, mode, false, [&] { return loader_.LoadScene(file); });
}

std::shared_ptr<SceneManager::AsyncLoad> SceneManager::LoadSceneAsync(int index,
                                                                      LoadSceneMode mode) {
    if (index < 0 || index >= sceneCount()) {
        Log::Error("Scene " + std::to_string(index) + " is not in the scene list");
        return nullptr;
    }
    auto load = std::make_shared<AsyncLoad>();
    load->index_ = index;
    load->mode_ = mode;
    load->file_ = FileOf(index);
    // launch::async starts the read now; the default policy could defer it until get() and so run
    // it inside the frame. The lambda captures the file name by value, so the thread does not
    // touch the AsyncLoad.
    load->reading_ =
        std::async(std::launch::async, [dataDir = loader_.dataDir(), file = load->file_] {
            return ObjectLoader::ReadScene(dataDir, file);
        });
    async_.push_back(load);
    return load;
}

std::shared_ptr<SceneManager::AsyncLoad> SceneManager::LoadSceneAsync(std::string_view name,
                                                                      LoadSceneMode mode) {
    const int index = IndexOf(name);
    if (index < 0) {
        Log::Error("Scene '" + std::string(name) + "' is not in the scene list");
        return nullptr;
    }
    return LoadSceneAsync(index, mode);
}

float SceneManager::AsyncLoad::progress() const {
    switch (stage_) {
        case Stage::Reading:
            return 0.0f;
        case Stage::Ready:
            return 0.9f;
        case Stage::Done:
            break;
    }
    return 1.0f;
}

void SceneManager::ProcessAsync() {
    // The end of the frame the load was asked in (if it was asked during one) leaves the read
    // running; the next frame's end takes its result, waiting for it when needed.
    constexpr int kFrameEndsToRead = 2;
    // A load asked for during frame 10 counts 1 at that frame's end and 2 at the end of frame 11,
    // where get() blocks until the read is over. A future gives its result once; leaving the
    // Reading stage keeps get() from being called again.
    for (const auto& load : async_)
        if (load->stage_ == AsyncLoad::Stage::Reading &&
            ++load->frameEndsSeen_ >= kFrameEndsToRead) {
            auto read = load->reading_.get();
            if (read)
                load->parsed_ = std::move(*read);
            else
                load->error_ = read.error().message;
            // A failed read becomes Ready too, so its error is reported in its turn and it can
            // hold back later loads like any other.
            load->stage_ = AsyncLoad::Stage::Ready;
        }
    while (!async_.empty()) {
        const std::shared_ptr<AsyncLoad> load = async_.front();
        if (load->stage_ != AsyncLoad::Stage::Ready || !load->allowActivation_)
            return;  // the loads after it wait their turn
        // Removed before activation, because callbacks may add to async_ by asking for another
        // load; the local pointer keeps this one alive meanwhile.
        async_.erase(async_.begin());
        if (!load->parsed_) {
            Log::Error(load->file_ + ": /: " + load->error_);
            load->failed_ = true;
        } else {
            load->failed_ = !Activate(load->index_, load->mode_, true, [&] {
                return std::optional<std::vector<SceneObject*>>(loader_.BuildScene(*load->parsed_));
            });
            load->parsed_.reset();
        }
        // Set before the callback so that it sees isDone() as true. Failed loads get the callback
        // too, so it has to check failed().
        load->stage_ = AsyncLoad::Stage::Done;
        if (load->completed_)
            load->completed_(*load);
    }
}

bool SceneManager::UnloadScene(int index) {
    if (!IsLoaded(index))
        return false;
    std::vector<SceneObject*> doomed;
    // Only roots are examined, so an object moved under another scene's root stays.
    for (SceneObject* root : world_.roots())
        if (root->scene() == index && !root->keepOnLoad())
            doomed.push_back(root);
    for (SceneObject* root : doomed)
        world_.Destroy(*root);
    std::erase(loaded_, index);
    // The first remaining scene takes over: with 0, 2 and 5 loaded and 0 active, unloading 0 makes
    // 2 active.
    if (active_ == index)
        active_ = loaded_.empty() ? -1 : loaded_.front();
    return true;
}

bool SceneManager::UnloadScene(std::string_view name) {
    const int index = IndexOf(name);
    return index >= 0 && UnloadScene(index);
}

void SceneManager::Notify(int index, LoadSceneMode mode) {
    SceneInfo info{index, SceneName(index)};
    // Callbacks run from a copy so that they may add or remove listeners; one removed during this
    // pass is still called, and one added waits for the next scene.
    auto listeners = listeners_;
    for (auto& [id, callback] : listeners)
        callback(info, mode);
    for (SceneLoadedReceiver* r : world_.FindObjectsOfType<SceneLoadedReceiver>())
        r->OnSceneLoaded(info, mode);
}

int SceneManager::AddLoadedListener(LoadedCallback callback) {
    listeners_.emplace_back(nextListener_, std::move(callback));
    return nextListener_++;
}

void SceneManager::RemoveLoadedListener(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

}  // namespace engine

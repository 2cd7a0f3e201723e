// The engine layer (src/platform/): scene objects, components and their registry, loading of
// scenes and templates, time, input and gestures, files and the player's files, preferences,
// routines, the trace, and the services in the folders below it (animation, audio, device, gui,
// image, model, render, ui, web) with the backends behind their interfaces. It includes only the
// standard library, the libraries it wraps and itself; nothing of the framework or the game.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Backends.h"
#include "platform/Clock.h"
#include "platform/ComponentRegistry.h"
#include "platform/Device.h"
#include "platform/EngineService.h"
#include "platform/Gestures.h"
#include "platform/Input.h"
#include "platform/ObjectLoader.h"
#include "platform/PointerClaims.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/World.h"

namespace engine {

struct EngineConfig {
    std::filesystem::path dataDir;  // the assets folder
    std::filesystem::path saveDir;  // player data; created when missing
    int width = 1280;
    int height = 720;
    float fixedDeltaTime = 0.02f;
    std::optional<DateTime> date;  // a fixed day instead of the system clock
    std::uint64_t seed = 1;
    SystemLanguage language = SystemLanguage::English;
    std::string preferencesFile = "preferences.json";
};

struct EngineBackends {
    std::unique_ptr<VideoBackend> video;
    std::unique_ptr<InputSource> input;
    std::unique_ptr<DeviceBackend> device;
};

// A pass that wraps the components' OnGui calls (the immediate-mode GUI plugs in here).
class GuiPass {
  public:
    virtual ~GuiPass() = default;
    virtual void BeginPass() = 0;
    // Before each component's OnGui: state one component sets (depth, say) is its own.
    virtual void BeginComponent() {}
    virtual void EndPass() = 0;
};

// The running engine: world, time, input, files, preferences, scenes and the backends. One is
// current at a time (the last one made); components reach it through Engine::Current().
class Engine {
  public:
    Engine(EngineConfig config, EngineBackends backends);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent();

    World& world() { return *world_; }
    Time& time() { return time_; }
    Input& input() { return input_; }
    Random& random() { return random_; }
    Preferences& preferences() { return preferences_; }
    Device& device() { return device_; }
    ComponentRegistry& components() { return registry_; }
    ObjectLoader& loader() { return *loader_; }
    SceneManager& scenes() { return *scenes_; }
    GestureSystem& gestures() { return gestures_; }
    // Which pointers the UI took this frame (see PointerClaims): ask before acting on a tap.
    PointerClaims& pointerClaims() { return pointerClaims_; }
    VideoBackend& video() { return *backends_.video; }
    InputSource& inputSource() { return *backends_.input; }
    DeviceBackend* deviceBackend() { return backends_.device.get(); }
    const EngineConfig& config() const { return config_; }

    // The engine's instance of a service, made on first use (T needs a constructor taking
    // Engine&, or a default one).
    template <class T>
    T& Service() {
        static_assert(std::is_base_of_v<EngineService, T>);
        if (EngineService* found = FindServiceByKey(ServiceKey<T>()))
            return static_cast<T&>(*found);
        std::unique_ptr<T> made;
        if constexpr (std::is_constructible_v<T, Engine&>)
            made = std::make_unique<T>(*this);
        else
            made = std::make_unique<T>();
        T& ref = *made;
        serviceOrder_.push_back(&ref);
        serviceKeys_.push_back(ServiceKey<T>());
        services_.push_back(std::move(made));
        return ref;
    }
    template <class T>
    T* FindService() {
        return static_cast<T*>(FindServiceByKey(ServiceKey<T>()));
    }

    // The local date and time.
    DateTime Now() const { return clock_->Now(); }
    void SetClock(std::unique_ptr<Clock> clock);

    // One frame that lasted `unscaledDeltaTime` seconds (see the frame order in the docs).
    void Step(float unscaledDeltaTime);
    std::int64_t frame() const { return time_.frameCount(); }

    // Called after the late updates every frame, in registration order.
    int AddEndOfFrameHook(std::function<void()> hook);
    void RemoveEndOfFrameHook(int id);
    void SetGuiPass(GuiPass* pass) { guiPass_ = pass; }
    // What builds the frame packet for the video backend (null: nothing is drawn).
    void SetFrameSource(FrameSource* source) { frameSource_ = source; }

    // Application life: delivered to every ApplicationEventReceiver; pause and quit also save
    // the preferences.
    void SendApplicationEvent(AppEvent event);
    void Quit();
    bool quitRequested() const { return quit_; }
    bool paused() const { return paused_; }

  private:
    // A distinct address per service type. Lookups compare these addresses over the few dozen
    // services an engine has (components ask for theirs several times a frame), which is cheaper
    // than hashing the type's name.
    template <class T>
    static const void* ServiceKey() {
        static constexpr char key = 0;
        return &key;
    }
    EngineService* FindServiceByKey(const void* key) const {
        for (std::size_t i = 0; i < serviceKeys_.size(); ++i)
            if (serviceKeys_[i] == key)
                return services_[i].get();
        return nullptr;
    }

    EngineConfig config_;
    EngineBackends backends_;
    Time time_;
    Input input_;
    Random random_;
    Device device_;
    Preferences preferences_;
    ComponentRegistry registry_;
    GestureSystem gestures_;
    PointerClaims pointerClaims_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<World> world_;
    std::unique_ptr<ObjectLoader> loader_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<std::pair<int, std::function<void()>>> endOfFrame_;
    int nextHook_ = 1;
    GuiPass* guiPass_ = nullptr;
    FrameSource* frameSource_ = nullptr;
    std::vector<InputEvent> events_;
    std::vector<AppEvent> appEvents_;
    double realtime_ = 0;
    bool quit_ = false;
    bool quitDelivered_ = false;
    bool paused_ = false;
    Engine* previous_ = nullptr;
    // In the order they were made; serviceKeys_[i] belongs to services_[i].
    std::vector<const void*> serviceKeys_;
    std::vector<std::unique_ptr<EngineService>> services_;
    std::vector<EngineService*> serviceOrder_;
};

}  // namespace engine

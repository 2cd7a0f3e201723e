/*
 * Builds, drives and tears down one engine: the constructor wires the backends, world, loader and
 * scene manager together, and Step runs one frame through them in a fixed order. A frame goes from
 * input events through fixed steps, updates, routines, late updates, the GUI pass and rendering,
 * and ends with destruction and scene loads. The current engine is one static pointer shared by
 * the instances, and each remembers its predecessor so that its destructor can hand the role back.
 * Services sit in parallel vectors that must grow and shrink together.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Log.h"
#include "platform/Receivers.h"
#include "platform/Trace.h"

namespace engine {

namespace {
Engine*& CurrentEngine() {
    static Engine* current = nullptr;
    return current;
}

// Backends for what the caller left out: nothing drawn, no input, no sound.
class NullVideo final : public VideoBackend {
  public:
    NullVideo(int w, int h) : w_(w), h_(h) {}
    int width() const override { return w_; }
    int height() const override { return h_; }
    void RenderFrame(const FramePacket*) override {}
    // Makes Step hand over null instead of having a frame packet built.
    bool wantsFrames() const override { return false; }
    bool SaveScreenshot(const std::filesystem::path&) override { return false; }

  private:
    int w_, h_;
};
class NullInput final : public InputSource {
  public:
    void Poll(double, std::int64_t, std::vector<InputEvent>&) override {}
};
}  // namespace

// Members are initialised in declaration order, config_ first, so the later initialisers read
// config_ and not the moved-from parameter. An empty saveDir gives an empty preferences path
// rather than a file name relative to the working directory.
Engine::Engine(EngineConfig config, EngineBackends backends)
    : config_(std::move(config)),
      backends_(std::move(backends)),
      random_(config_.seed),
      device_(DeviceConfig{config_.dataDir, config_.saveDir, config_.language}),
      preferences_(config_.saveDir.empty() ? std::filesystem::path{}
                                           : config_.saveDir / config_.preferencesFile) {
    // With engine A current, making B stores A here; B's destructor puts A back if B is still
    // current.
    previous_ = CurrentEngine();
    CurrentEngine() = this;
    // Step calls video and input without checking for null, so gaps are filled here. The device
    // backend may stay null, and deviceBackend() then returns null.
    if (!backends_.video)
        backends_.video = std::make_unique<NullVideo>(config_.width, config_.height);
    if (!backends_.input)
        backends_.input = std::make_unique<NullInput>();
    if (config_.date)
        clock_ = std::make_unique<FixedClock>(*config_.date);
    else
        clock_ = std::make_unique<SystemClock>();
    time_.SetFixedDeltaTime(config_.fixedDeltaTime);
    input_.SetScreenSize(backends_.video->width(), backends_.video->height());
    preferences_.Load();
    RegisterPlatformComponents(registry_);
    world_ = std::make_unique<World>();
    loader_ = std::make_unique<ObjectLoader>(*world_, registry_, config_.dataDir);
    scenes_ = std::make_unique<SceneManager>(*world_, *loader_);
}

Engine::~Engine() {
    // Components may still reach the engine (and its services) while they are torn down.
    scenes_.reset();
    world_.reset();
    loader_.reset();
    // Services go last, newest first.
    // Each is taken out of the table before it goes, so that it no longer answers lookups.
    while (!services_.empty()) {
        std::unique_ptr<EngineService> last = std::move(services_.back());
        // All three vectors are popped before the service is destroyed, so their indices still
        // match if its destructor looks up an older service.
        services_.pop_back();
        serviceKeys_.pop_back();
        serviceOrder_.pop_back();
        last.reset();
    }
    if (CurrentEngine() == this)
        CurrentEngine() = previous_;
}

Engine& Engine::Current() {
    Engine* e = CurrentEngine();
    if (!e)
        throw std::logic_error("no engine is running");
    return *e;
}

Engine* Engine::TryCurrent() {
    return CurrentEngine();
}

// A null clock is ignored, because Now() dereferences clock_ unchecked.
void Engine::SetClock(std::unique_ptr<Clock> clock) {
    if (clock)
        clock_ = std::move(clock);
}

int Engine::AddEndOfFrameHook(std::function<void()> hook) {
    endOfFrame_.emplace_back(nextHook_, std::move(hook));
    return nextHook_++;
}

// Only blanks the entry. Erasing it here would shift the indices Step walks when a hook removes
// itself or another; Step drops blanked entries after its loop.
void Engine::RemoveEndOfFrameHook(int id) {
    for (auto& [hookId, hook] : endOfFrame_)
        if (hookId == id)
            hook = nullptr;
}

void Engine::SendApplicationEvent(AppEvent event) {
    switch (event) {
        case AppEvent::Pause:
        case AppEvent::Resume: {
            const bool pause = event == AppEvent::Pause;
            // A repeated pause or resume is dropped, so receivers hear only of changes. Focus
            // events have no such filter.
            if (paused_ == pause)
                return;
            paused_ = pause;
            for (auto* r : world_->FindObjectsOfType<ApplicationEventReceiver>())
                r->OnApplicationPause(pause);
            // Saved after the receivers ran, so preferences they set in the callback are written
            // too.
            if (pause)
                preferences_.Save();
            break;
        }
        case AppEvent::FocusLost:
        case AppEvent::FocusGained: {
            const bool focused = event == AppEvent::FocusGained;
            for (auto* r : world_->FindObjectsOfType<ApplicationEventReceiver>())
                r->OnApplicationFocus(focused);
            break;
        }
        case AppEvent::Quit:
            Quit();
            break;
    }
}

void Engine::Quit() {
    quit_ = true;
    if (quitDelivered_)
        return;
    // Set before delivery, so a receiver that calls Quit() itself does not start a second round.
    quitDelivered_ = true;
    for (auto* r : world_->FindObjectsOfType<ApplicationEventReceiver>())
        r->OnApplicationQuit();
    preferences_.Save();
}

void Engine::Step(float unscaledDeltaTime) {
    // With several engines alive, the one being stepped becomes current, so its components reach
    // it through Current().
    CurrentEngine() = this;
    realtime_ += unscaledDeltaTime;
    time_.BeginFrame(unscaledDeltaTime, realtime_);
    world_->SetFrame(time_.frameCount());
    if (auto* fixed = dynamic_cast<FixedClock*>(clock_.get()))
        fixed->SetElapsed(time_.unscaledTime());

    // 1. Events: backend input, application events, gestures.
    events_.clear();
    appEvents_.clear();
    backends_.input->Poll(time_.unscaledTime(), time_.frameCount(), events_);
    input_.BeginFrame(time_.unscaledDeltaTime(), events_, appEvents_);
    for (AppEvent e : appEvents_)
        SendApplicationEvent(e);
    // Indexed on purpose: a hook may create a service, which appends to serviceOrder_ and could
    // invalidate iterators. The new service is then reached in this same loop.
    for (std::size_t i = 0; i < serviceOrder_.size(); ++i)
        serviceOrder_[i]->OnFrameStart(*this);
    // The UI has had its look at the pointers; the scene's gestures get what it left.
    pointerClaims_.Update(input_);
    if (pointerClaims_.claimed().empty())
        gestures_.Process(input_);
    else
        gestures_.Process(pointerClaims_.Unclaimed(input_));

    // 2. Fixed steps.
    world_->RunStarts();
    const int steps = time_.FixedStepsDue();
    for (int i = 0; i < steps; ++i) {
        time_.EnterFixedStep();
        world_->RunFixedUpdates();
        time_.LeaveFixedStep();
    }

    // 3. Updates, then routines.
    world_->RunStarts();
    world_->RunUpdates();
    world_->RunRoutines(time_.deltaTime(), time_.unscaledDeltaTime(), time_.frameCount());

    // 4. Late updates and the end-of-frame hooks.
    world_->RunLateUpdates();
    for (std::size_t i = 0; i < endOfFrame_.size(); ++i)
        if (endOfFrame_[i].second) {
            // The copy keeps the callable alive if the hook blanks its own entry or an added hook
            // reallocates the vector. Hooks added here still run this frame, since the size is
            // read again.
            auto hook = endOfFrame_[i].second;  // a hook may add or remove hooks
            hook();
        }
    std::erase_if(endOfFrame_, [](const auto& h) { return !h.second; });

    // 5. The GUI pass.
    if (guiPass_)
        guiPass_->BeginPass();
    // The lambda captures nothing; the pass travels as the void* argument and is cast back.
    if (guiPass_)
        world_->RunOnGui([](void* pass) { static_cast<GuiPass*>(pass)->BeginComponent(); },
                         guiPass_);
    else
        world_->RunOnGui();
    if (guiPass_)
        guiPass_->EndPass();

    // Runs before BuildFrame, so changes made here come ahead of the packet. The packet is built
    // only when a source is set and the backend wants frames.
    for (std::size_t i = 0; i < serviceOrder_.size(); ++i)
        serviceOrder_[i]->OnBeforeRender(*this);

    // 6. Rendering.
    backends_.video->RenderFrame(
        frameSource_ && backends_.video->wantsFrames() ? &frameSource_->BuildFrame() : nullptr);

    // 7. Deferred destruction, then the scene loads asked for during the frame.
    world_->FlushDestroyed();
    scenes_->ProcessPending();
    input_.SetScreenSize(backends_.video->width(), backends_.video->height());
    backends_.input->Feedback(input_);
    for (std::size_t i = 0; i < serviceOrder_.size(); ++i)
        serviceOrder_[i]->OnFrameEnd(*this);
}

}  // namespace engine

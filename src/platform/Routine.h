#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

using RoutineId = std::uint32_t;

// Waits a routine can `co_await`.
struct NextFrame {};
struct WaitFrames {
    int frames = 1;
};
struct WaitSeconds {  // scaled game time
    float seconds = 0;
};
struct WaitSecondsRealtime {  // unscaled time
    float seconds = 0;
};
struct WaitUntil {
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};

// A step-per-frame routine: a coroutine returning Routine, owned by a component
// (Component::StartRoutine) and resumed by the engine once per frame while its wait is over.
// Routines may `co_await` another Routine, which then runs to its end first.
class [[nodiscard]] Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Wait {
        enum class Kind {
            Start,
            Frames,
            Seconds,
            Realtime,
            Until,
            While,
            Child
        } kind = Kind::Start;
        int frames = 0;
        float remaining = 0;
        std::function<bool()> condition;
    };

    struct promise_type {
        Wait wait;
        Handle child;  // owned by this promise while awaited
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
        ~promise_type() {
            if (child)
                child.destroy();
        }

        struct Suspend {
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        Suspend await_transform(NextFrame) { return Set(Wait::Kind::Frames, 1, 0, {}); }
        Suspend await_transform(WaitFrames w) { return Set(Wait::Kind::Frames, w.frames, 0, {}); }
        Suspend await_transform(WaitSeconds w) {
            return Set(Wait::Kind::Seconds, 0, w.seconds, {});
        }
        Suspend await_transform(WaitSecondsRealtime w) {
            return Set(Wait::Kind::Realtime, 0, w.seconds, {});
        }
        Suspend await_transform(WaitUntil w) {
            return Set(Wait::Kind::Until, 0, 0, std::move(w.condition));
        }
        Suspend await_transform(WaitWhile w) {
            return Set(Wait::Kind::While, 0, 0, std::move(w.condition));
        }

        struct AwaitChild {
            promise_type* parent;
            Handle child;
            bool await_ready() const noexcept { return !child; }
            bool await_suspend(std::coroutine_handle<>) noexcept;
            void await_resume() const noexcept {}
        };
        AwaitChild await_transform(Routine&& child) { return AwaitChild{this, child.Release()}; }

      private:
        Suspend Set(Wait::Kind kind, int frames, float seconds, std::function<bool()> condition) {
            wait.kind = kind;
            wait.frames = frames;
            wait.remaining = seconds;
            wait.condition = std::move(condition);
            return {};
        }
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool done() const { return !handle_ || handle_.done(); }
    bool valid() const { return static_cast<bool>(handle_); }

    // Advances the routine by one frame: resumes it if its wait is over. Returns true when it has
    // finished. A routine that throws is ended and its error reported to the log.
    bool Tick(float deltaTime, float unscaledDeltaTime);

    Handle Release() { return std::exchange(handle_, {}); }

    // Ticks a routine handle (shared by nested routines).
    static bool TickHandle(Handle h, float deltaTime, float unscaledDeltaTime);

  private:
    void Reset() {
        if (handle_)
            handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

}  // namespace engine

/*
 * Drives coroutines one tick at a time: TickHandle tests the wait stored in the promise and, once
 * it is over, resumes the body, which runs on to its next co_await and stores a new wait there.
 * While a parent awaits a child, ticks pass down through the child handles and the parent stays
 * suspended.
 */
#include "platform/Routine.h"

#include <string>

#include "platform/Log.h"

namespace engine {

namespace {
// Resumes `h` and reports an escaped exception. Returns true when the routine has finished.
bool ResumeAndCheck(Routine::Handle h) {
    h.resume();
    auto& promise = h.promise();
    if (promise.error) {
        std::string what = "unknown error";
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
        promise.error = nullptr;
        Log::Error("Routine ended by an error: " + what);
        return true;
    }
    return h.done();
}
}  // namespace

bool Routine::promise_type::AwaitChild::await_suspend(std::coroutine_handle<>) noexcept {
    // The awaited routine runs at once up to its first wait; if it finished already, the parent
    // carries on without a frame's delay.
    if (ResumeAndCheck(child) || child.done()) {
        // Release handed the child over to this awaiter, so a child that ended at once is
        // destroyed here and never reaches parent->child.
        child.destroy();
        return false;
    }
    parent->wait.kind = Wait::Kind::Child;
    parent->child = child;
    return true;
}

bool Routine::TickHandle(Handle h, float deltaTime, float unscaledDeltaTime) {
    if (!h || h.done())
        return true;
    auto& p = h.promise();
    auto& w = p.wait;
    bool resume = false;
    switch (w.kind) {
        case Wait::Kind::Start:
            resume = true;
            break;
        case Wait::Kind::Frames:
            // Counts down before testing: 3 resumes on the third tick, while 1, 0 or a negative
            // count resumes on the next.
            resume = --w.frames <= 0;
            break;
        case Wait::Kind::Seconds:
            w.remaining -= deltaTime;
            resume = w.remaining <= 0;
            break;
        case Wait::Kind::Realtime:
            w.remaining -= unscaledDeltaTime;
            resume = w.remaining <= 0;
            break;
        case Wait::Kind::Until:
            resume = !w.condition || w.condition();
            break;
        case Wait::Kind::While:
            resume = !w.condition || !w.condition();
            break;
        case Wait::Kind::Child:
            if (TickHandle(p.child, deltaTime, unscaledDeltaTime)) {
                p.child.destroy();
                // Cleared because the promise's destructor destroys a child that is still set. The
                // parent then resumes within this same tick.
                p.child = {};
                resume = true;
            }
            break;
    }
    if (!resume)
        return false;
    // Reset before resuming, since the body's next co_await writes its wait into this same struct
    // and a later reset would erase it.
    w.kind = Wait::Kind::Start;
    w.condition = nullptr;
    return ResumeAndCheck(h);
}

bool Routine::Tick(float deltaTime, float unscaledDeltaTime) {
    return TickHandle(handle_, deltaTime, unscaledDeltaTime);
}

}  // namespace engine

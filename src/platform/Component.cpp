/*
 * Keeps a component's enabled state, its paired OnEnable and OnDisable calls, and its routines.
 * The cached runnable_ flag is derived from the other state, so a change to that state has to be
 * followed by RefreshRunnable. Stopping a routine only marks its entry; marked entries are erased
 * once no tick is walking the list.
 */
#include "platform/Component.h"

#include <algorithm>

#include "platform/SceneObject.h"
#include "platform/World.h"

namespace engine {

Component::~Component() {
    lifetime_.End();
}

Transform& Component::transform() const {
    return object_->transform();
}

World& Component::world() const {
    return object_->world();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && object_ && object_->activeInHierarchy() && !destroyPending_;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    // Stored before the hooks run, so OnEnable and OnDisable already read the new value.
    enabled_ = enabled;
    if (object_)
        object_->world().StartsMayChange();
    // No hook is due before Awake, on an inactive object or during destruction; only the flags
    // change.
    if (!object_ || destroyPending_ || !awakened_ || !object_->activeInHierarchy()) {
        RefreshRunnable();
        return;
    }
    // enableCalled_ keeps the hooks in pairs. It flips before the hook is called, so an OnEnable
    // that calls SetEnabled(false) still gets its OnDisable.
    if (enabled && !enableCalled_) {
        enableCalled_ = true;
        OnEnable();
    } else if (!enabled && enableCalled_) {
        enableCalled_ = false;
        OnDisable();
    }
    RefreshRunnable();
}

void Component::RefreshRunnable() {
    runnable_ = started_ && enabled_ && object_ && object_->activeInHierarchy() && !destroyPending_;
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!routine.valid())
        return 0;
    if (destroyPending_ || !object_ || !object_->activeInHierarchy()) {
        // Like a routine on an inactive object: it never runs.
        return 0;
    }
    if (!routines_)
        routines_ = std::make_unique<Routines>();
    const RoutineId id = routines_->nextId++;
    // The first step runs here with zero elapsed time. A routine that finishes in it is never
    // stored, and its id then matches no entry.
    if (routine.Tick(0.0f, 0.0f))
        return id;  // finished without waiting
    routines_->running.push_back({id, std::move(routine), false, world().frame()});
    world().ListForRoutines(*this);
    return id;
}

void Component::StopRoutine(RoutineId id) {
    if (!routines_)
        return;
    for (auto& r : routines_->running)
        if (r.id == id)
            r.stopped = true;
    // Erasing during a tick would shift the entries under the index in TickRoutines, so the marked
    // ones wait for its end.
    if (!tickingRoutines_)
        DropStoppedRoutines();
}

void Component::StopAllRoutines() {
    if (!routines_)
        return;
    for (auto& r : routines_->running)
        r.stopped = true;
    if (!tickingRoutines_)
        DropStoppedRoutines();
}

std::size_t Component::runningRoutines() const {
    if (!routines_)
        return 0;
    return static_cast<std::size_t>(std::count_if(routines_->running.begin(),
                                                  routines_->running.end(),
                                                  [](const auto& r) { return !r.stopped; }));
}

void Component::DropStoppedRoutines() {
    if (routines_)
        std::erase_if(routines_->running, [](const RunningRoutine& r) { return r.stopped; });
}

void Component::TickRoutines(float deltaTime, float unscaledDeltaTime) {
    tickingRoutines_ = true;
    const std::int64_t frame = world().frame();
    if (!routines_)
        return;
    auto& running = routines_->running;
    // Index walk: a routine may start others on the same component while it runs.
    for (std::size_t i = 0; i < running.size(); ++i) {
        if (running[i].stopped || running[i].startFrame == frame)
            continue;
        // Moved out for the call, because a routine that starts another may make the vector
        // reallocate.
        Routine routine = std::move(running[i].routine);
        const bool finished = routine.Tick(deltaTime, unscaledDeltaTime);
        if (finished) {
            running[i].stopped = true;
        } else if (!running[i].stopped) {
            // Put back only if it was not stopped during its own tick.
            running[i].routine = std::move(routine);
        }
    }
    tickingRoutines_ = false;
    DropStoppedRoutines();
}

}  // namespace engine

/*
 * Switches a configured list of objects and components on or off when the task is entered. Each
 * entry works out the wanted flag from its option and the current flag, and writes it only on a
 * change. Entries run in list order, so two Toggle entries for one target cancel each other out.
 */
#include "framework/messaging/ToggleObjectTask.h"

#include "platform/SceneObject.h"

namespace framework {

namespace {

bool Wanted(ToggleObjectTask::Entry::Option option, bool current) {
    using Option = ToggleObjectTask::Entry::Option;
    switch (option) {
        case Option::Toggle:
            return !current;
        case Option::Activate:
            return true;
        case Option::Deactivate:
        case Option::None:
            return false;
    }
    return false;
}

}  // namespace

void ToggleObjectTask::Entry::Apply() const {
    engine::SceneObject* o = target.get();
    if (o == nullptr) {
        return;
    }
    if (component.empty()) {
        const bool wanted = Wanted(option, o->activeSelf());
        if (wanted != o->activeSelf()) {
            o->SetActive(wanted);
        }
        return;
    }
    for (const auto& c : o->components()) {
        // A destroyed component is passed over, and the search ends at the first live match, so a
        // second component of the same type keeps its state.
        if (!c->destroyed() && c->TypeName() == component) {
            const bool wanted = Wanted(option, c->enabled());
            if (wanted != c->enabled()) {
                c->SetEnabled(wanted);
            }
            return;
        }
    }
}

void ToggleObjectTask::OnEnter() {
    for (const Entry& entry : m_ObjectList) {
        entry.Apply();
    }
}

}  // namespace framework

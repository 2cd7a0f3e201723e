#pragma once

// Switches objects on or off, or components (colliders, scripts) enabled or disabled:
//
//   {"type": "ToggleObjectTask", "m_ObjectList": [
//     {"target": "menu/panel", "option": "Toggle"},
//     {"target": "menu/door", "component": "BoxCollider", "option": "Deactivate"}]}
//
// A flag is written only when it differs from the wanted state. Succeeds in its first update.

#include <string>
#include <vector>

#include "framework/messaging/AbstractTask.h"
#include "platform/Reflection.h"

namespace framework {

class ToggleObjectTask : public AbstractTask {
    ENGINE_COMPONENT(ToggleObjectTask)
  public:
    struct Entry {
        enum class Option { None = 0, Activate = 1, Deactivate = 2, Toggle = 3 };

        engine::ObjectRef target;
        // The type of the component to enable or disable; empty: the object's active flag.
        std::string component;
        Option option = Option::None;

        template <class V>
        void Fields(V& v) {
            v("target", target);
            v("component", component);
            v("option", option);
        }

        // Writes the wanted state: Toggle the opposite of the current one, Activate on,
        // Deactivate and None off. Empty targets and missing components are skipped.
        void Apply() const;
    };

    std::vector<Entry> m_ObjectList;

    template <class V>
    void Fields(V& v) {
        v("m_ObjectList", m_ObjectList);
    }

  protected:
    void OnEnter() override;
    TaskResult OnUpdate() override { return TaskResult::Success; }
};

}  // namespace framework

template <>
struct engine::EnumNames<framework::ToggleObjectTask::Entry::Option> {
    static constexpr std::string_view names[] = {"None", "Activate", "Deactivate", "Toggle"};
};

#pragma once

#include <string>
#include <string_view>

#include "platform/ComponentMethods.h"
#include "platform/Reflection.h"

namespace engine {

class SceneObject;

// A call authored in a scene file, such as one entry of a button's click list: a method of a
// component on an object of the same file, with at most one argument,
//   {"target": "menu/door", "component": "Door", "method": "Open"}
//   {"target": "menu/lamp", "component": "Lamp", "method": "SetLevel", "int": 3}
// ("int", "float", "string", "bool", or "object" naming another object of the file). An unknown
// method or an argument the method does not take is a load error naming it.
struct PersistentCall {
    ObjectRef target;
    std::string component;
    std::string method;
    MethodArgument argument;  // for an object argument, a null placeholder for `objectArgument`
    ObjectRef objectArgument;

    void Fields(FieldVisitor& v);

    // Makes the call; false (and a warning naming `owner` and the call) when the target, its
    // component or the method is not there.
    bool Invoke(const SceneObject& owner, std::string_view label) const;
    // Whether the target carries the component, for a check once the file is loaded; false with
    // an error line naming `owner` and `label`.
    bool Check(const SceneObject& owner, std::string_view label) const;
};

}  // namespace engine

/*
 * Reads, checks and makes a method call described by data: a target object, a component type name,
 * a method name and at most one argument. Fields reads the entry and tests the method and the
 * argument's kind against the engine's method table, so mistakes show up at load. Check looks for
 * the component once references can be resolved. Invoke looks up the component and the method
 * again for each call, because either may have gone since, and keeps no pointer to them
 * afterwards.
 */
#include "platform/ui/PersistentCall.h"

#include <array>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"

namespace engine {

namespace {

const ComponentMethods* MethodsOfTheEngine() {
    Engine* engine = Engine::TryCurrent();
    return engine ? &engine->components().methods() : nullptr;
}

// An int is accepted where a float is wanted, but not the reverse: "int": 3 suits a Float method,
// while "float": 3.0 does not suit an Int one. Invoke hands the int on unconverted.
bool Fits(MethodArgumentKind wanted, MethodArgumentKind given) {
    return wanted == given ||
           (wanted == MethodArgumentKind::Float && given == MethodArgumentKind::Int);
}

// Gives the first live match in the object's component order; destroyed components that are still
// listed are skipped.
Component* ComponentNamed(const SceneObject& object, std::string_view typeName) {
    for (const auto& c : object.components())
        if (!c->destroyed() && c->TypeName() == typeName)
            return c.get();
    return nullptr;
}

// The authored names of the argument kinds, by MethodArgumentKind.
constexpr std::array<std::string_view, 6> kArgumentFields = {"",       "int",  "float",
                                                             "string", "bool", "object"};

}  // namespace

void PersistentCall::Fields(FieldVisitor& v) {
    v.Require("target");
    v("target", target);
    v.Require("component");
    v("component", component);
    v.Require("method");
    v("method", method);

    int given = 0;
    auto read = [&]<class T>(std::string_view field, T value) {
        if (!v.Has(field))
            return;
        v(field, value);
        argument = std::move(value);
        ++given;
    };
    read("int", 0);
    read("float", 0.0f);
    read("string", std::string());
    read("bool", false);
    if (v.Has("object")) {
        v("object", objectArgument);  // in place: the loader resolves it once the file is read
        argument = static_cast<SceneObject*>(nullptr);
        ++given;
    }
    // With {"int": 3, "bool": true} the bool has already overwritten the int in `argument`, so the
    // count is what reveals the clash.
    if (given > 1) {
        v.Fail("", "a call takes one argument at most: int, float, string, bool or object");
        return;
    }
    if (component.empty() || method.empty())
        return;
    const ComponentMethods* methods = MethodsOfTheEngine();
    const ComponentMethods::Method* found = methods ? methods->Find(component, method) : nullptr;
    // Without a current engine there is no method table, and the entry ends in this same error.
    if (!found) {
        v.Fail("method", "unknown method '" + method + "' of " + component);
        return;
    }
    const MethodArgumentKind kind = KindOf(argument);
    if (Fits(found->argument, kind))
        return;
    const std::string name = component + "." + method;
    // The kind given cannot be None here, since Fits accepts None for None, so the index picks a
    // real field name. In the other branch a missing argument has no field to blame and the error
    // goes to "method".
    if (found->argument == MethodArgumentKind::None)
        v.Fail(kArgumentFields[static_cast<std::size_t>(kind)], name + " takes no argument");
    else
        v.Fail(kind == MethodArgumentKind::None ? "method"
                                                : kArgumentFields[static_cast<std::size_t>(kind)],
               name + " takes " + std::string(NameOf(found->argument)) + " argument");
}

bool PersistentCall::Check(const SceneObject& owner, std::string_view label) const {
    const SceneObject* o = target.get();
    if (!o || ComponentNamed(*o, component))
        return true;  // a target that is not there was reported with the file
    Log::Error(owner.name() + ": " + std::string(label) + ": '" + o->name() + "' has no " +
               component + " to call " + method + " on");
    return false;
}

bool PersistentCall::Invoke(const SceneObject& owner, std::string_view label) const {
    const SceneObject* o = target.get();
    Component* c = o ? ComponentNamed(*o, component) : nullptr;
    const ComponentMethods* methods = MethodsOfTheEngine();
    const ComponentMethods::Method* found = methods ? methods->Find(component, method) : nullptr;
    // `argument` holds a null placeholder for an object, so only the reference can tell whether
    // the object is still there.
    const bool objectArgumentGone =
        KindOf(argument) == MethodArgumentKind::Object && !objectArgument.get();
    // The order matters: `found` is dereferenced in the last test, which is reached only after the
    // null tests before it.
    const char* why = !o                   ? "its object is gone"
                      : !c                 ? "the object has no such component"
                      : !found             ? "there is no such method"
                      : objectArgumentGone ? "the object it passes is gone"
                      : !Fits(found->argument, KindOf(argument)) ? "the argument does not fit"
                                                                 : nullptr;
    if (why) {
        Log::Warning(owner.name() + ": " + std::string(label) + ": cannot call " + component + "." +
                     method + ": " + why);
        return false;
    }
    // The object's pointer is fetched at the moment of the call and replaces the placeholder.
    if (KindOf(argument) == MethodArgumentKind::Object)
        found->call(*c, MethodArgument(objectArgument.get()));
    else
        found->call(*c, argument);
    return true;
}

}  // namespace engine

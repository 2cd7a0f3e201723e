/*
 * Stores callable component methods under type name, then method name, and describes the kinds of
 * argument they take.
 */
#include "platform/ComponentMethods.h"

namespace engine {

std::string_view NameOf(MethodArgumentKind kind) {
    switch (kind) {
        case MethodArgumentKind::None:
            return "no";
        case MethodArgumentKind::Int:
            return "an int";
        case MethodArgumentKind::Float:
            return "a float";
        case MethodArgumentKind::String:
            return "a string";
        case MethodArgumentKind::Bool:
            return "a bool";
        case MethodArgumentKind::Object:
            return "an object";
    }
    return "no";
}

MethodArgumentKind KindOf(const MethodArgument& argument) {
    // Relies on MethodArgumentKind listing its values in the order of the variant's alternatives:
    // a float has index 2, which is Float.
    return static_cast<MethodArgumentKind>(argument.index());
}

void ComponentMethods::Add(std::string_view typeName, std::string_view method, Method entry) {
    // Registering the same type and method again replaces the earlier entry.
    types_[std::string(typeName)].insert_or_assign(std::string(method), std::move(entry));
}

const ComponentMethods::Method* ComponentMethods::Find(std::string_view typeName,
                                                       std::string_view method) const {
    auto type = types_.find(typeName);
    if (type == types_.end())
        return nullptr;
    auto it = type->second.find(method);
    // The pointer stays valid as other methods are added, since map nodes do not move.
    return it == type->second.end() ? nullptr : &it->second;
}

}  // namespace engine

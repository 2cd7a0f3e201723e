#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <variant>

#include "platform/Component.h"

namespace engine {

class SceneObject;

// The argument an authored call passes: none, an integer, a number, a text, a flag or an object
// (never null when a method receives it).
using MethodArgument = std::variant<std::monostate, int, float, std::string, bool, SceneObject*>;

enum class MethodArgumentKind { None, Int, Float, String, Bool, Object };

std::string_view NameOf(MethodArgumentKind kind);
MethodArgumentKind KindOf(const MethodArgument& argument);

// The methods of component types that scene files may call by name (a button's click list).
// A class lists them once, as it lists its fields:
//   template <class M> static void Methods(M& m) { m("Open", &Door::Open); m("Lock", &Door::Lock);
//   }
// with methods taking nothing, an int, a float, a bool, a text (std::string_view or std::string)
// or an object (SceneObject* or SceneObject&); what they return is ignored. Registering the
// component type registers its methods (ComponentRegistry::Register).
class ComponentMethods {
    template <class T>
    class Lister;

  public:
    struct Method {
        MethodArgumentKind argument = MethodArgumentKind::None;
        std::function<void(Component&, const MethodArgument&)> call;
    };

    template <class T>
    void Register();
    // Whether T lists callable methods.
    template <class T>
    static constexpr bool kListsMethods = requires(Lister<T>& l) {
        T::Methods(l);
    };

    // Null when the type has no callable method of that name.
    const Method* Find(std::string_view typeName, std::string_view method) const;

  private:
    void Add(std::string_view typeName, std::string_view method, Method entry);

    std::map<std::string, std::map<std::string, Method, std::less<>>, std::less<>> types_;
};

template <class T>
class ComponentMethods::Lister {
  public:
    explicit Lister(ComponentMethods& methods) : methods_(methods) {}

    template <class C, class R, class... A>
    void operator()(std::string_view name, R (C::*method)(A...)) {
        Add<C, A...>(name, [method](T& t, auto&&... args) { (t.*method)(args...); });
    }
    template <class C, class R, class... A>
    void operator()(std::string_view name, R (C::*method)(A...) const) {
        Add<C, A...>(name, [method](T& t, auto&&... args) { (t.*method)(args...); });
    }

  private:
    template <class A>
    static constexpr MethodArgumentKind KindFor() {
        using P = std::remove_cvref_t<A>;
        if constexpr (std::is_same_v<P, bool>)
            return MethodArgumentKind::Bool;
        else if constexpr (std::is_same_v<P, int>)
            return MethodArgumentKind::Int;
        else if constexpr (std::is_same_v<P, float>)
            return MethodArgumentKind::Float;
        else if constexpr (std::is_same_v<P, std::string> || std::is_same_v<P, std::string_view>)
            return MethodArgumentKind::String;
        else if constexpr (std::is_same_v<P, SceneObject*> || std::is_same_v<P, SceneObject>)
            return MethodArgumentKind::Object;
        else
            static_assert(sizeof(A) == 0,
                          "a callable method takes nothing, int, float, bool, text or an object");
    }

    template <class C, class... A, class Invoke>
    void Add(std::string_view name, Invoke invoke) {
        static_assert(std::is_base_of_v<C, T>, "the method must belong to the class or a base");
        static_assert(sizeof...(A) <= 1, "a callable method takes at most one argument");
        Method entry;
        if constexpr (sizeof...(A) == 0)
            entry.call = [invoke](Component& c, const MethodArgument&) {
                invoke(static_cast<T&>(c));
            };
        else
            entry = WithArgument<std::tuple_element_t<0, std::tuple<A...>>>(invoke);
        methods_.Add(T::kTypeName, name, std::move(entry));
    }

    template <class A, class Invoke>
    static Method WithArgument(Invoke invoke) {
        using Arg = std::remove_cvref_t<A>;
        constexpr MethodArgumentKind kind = KindFor<A>();
        Method entry;
        entry.argument = kind;
        entry.call = [invoke](Component& c, const MethodArgument& argument) {
            if constexpr (kind == MethodArgumentKind::String)
                invoke(static_cast<T&>(c), Arg(std::get<std::string>(argument)));
            else if constexpr (std::is_same_v<Arg, SceneObject>)
                invoke(static_cast<T&>(c), *std::get<SceneObject*>(argument));
            else if constexpr (kind == MethodArgumentKind::Float)
                // An integer is a number too.
                invoke(static_cast<T&>(c), std::holds_alternative<int>(argument)
                                               ? static_cast<float>(std::get<int>(argument))
                                               : std::get<float>(argument));
            else
                invoke(static_cast<T&>(c), std::get<Arg>(argument));
        };
        return entry;
    }

    ComponentMethods& methods_;
};

template <class T>
void ComponentMethods::Register() {
    Lister<T> lister(*this);
    T::Methods(lister);
}

}  // namespace engine

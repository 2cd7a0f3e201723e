#pragma once

#include <memory>

namespace engine {

// Lifetime token of an engine-owned thing; handles watch it and turn null when it dies.
class Lifetime {
  public:
    Lifetime() : token_(std::make_shared<char>(0)) {}
    Lifetime(const Lifetime&) : Lifetime() {}  // a copy is a new life
    Lifetime& operator=(const Lifetime&) { return *this; }
    void End() { token_.reset(); }
    bool alive() const { return token_ != nullptr; }
    std::weak_ptr<char> Watch() const { return token_; }

  private:
    std::shared_ptr<char> token_;
};

// A non-owning reference to a scene object or component that becomes null once its target has
// been destroyed (at the end of the frame of the Destroy call).
template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target, const Lifetime& life)
        : target_(target), life_(target ? life.Watch() : std::weak_ptr<char>{}) {}

    T* get() const { return life_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    void reset() { *this = Handle{}; }

    template <class U>
    Handle<U> As() const {
        Handle<U> h;
        h.target_ = dynamic_cast<U*>(get());
        h.life_ = h.target_ ? life_ : std::weak_ptr<char>{};
        return h;
    }

  private:
    template <class U>
    friend class Handle;
    T* target_ = nullptr;
    std::weak_ptr<char> life_;
};

}  // namespace engine

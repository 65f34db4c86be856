#pragma once

#include <memory>
#include <type_traits>

namespace platform {

// Shared liveness flag: a weak reference reads it, the owner clears it on destroy.
struct Life {
    bool alive = true;
};

// Base of everything a weak reference can point at (scene objects and components).
class Object {
  public:
    Object() : life_(std::make_shared<Life>()) {}
    virtual ~Object() { life_->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool IsAlive() const { return life_->alive; }
    const std::shared_ptr<Life>& LifeToken() const { return life_; }

  private:
    friend class Engine;
    void MarkDestroyed() { life_->alive = false; }

    std::shared_ptr<Life> life_;
};

// Weak reference: reads as empty once the target is destroyed (also when its scene is discarded).
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Reset(other.Get());
    }

    T* Get() const { return life_ && life_->alive ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }

    void Reset(T* target = nullptr) {
        target_ = target;
        life_ = target ? static_cast<const Object*>(target)->LifeToken() : nullptr;
    }

    // Cross-cast to another component type; empty when the target is not a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

  private:
    T* target_ = nullptr;
    std::shared_ptr<Life> life_;
};

}  // namespace platform

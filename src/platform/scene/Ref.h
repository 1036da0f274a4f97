#pragma once

#include <memory>

namespace qv {

// Something a Ref can watch: objects and components. Each has an instance
// identifier unique for the run, and a liveness token that dies with it.
class Entity {
 public:
  Entity();
  virtual ~Entity() = default;
  // A copy is a new entity: its own identifier and its own liveness.
  Entity(const Entity&) : Entity() {}
  Entity& operator=(const Entity&) = delete;

  int GetInstanceID() const { return instanceId_; }
  bool IsDestroyed() const { return alive_ == nullptr; }

 protected:
  // Called once when the entity leaves the scene: every Ref to it reads empty
  // from now on, although its memory lives until the end of the step.
  void MarkDestroyed() { alive_.reset(); }

 private:
  template <class T>
  friend class Ref;
  int instanceId_;
  std::shared_ptr<const bool> alive_;
};

// A non-owning, checked reference to an object or component. It reads empty
// once the target is destroyed, so tweens, routines and fields never touch a
// dead target.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target) {
    if (target) alive_ = static_cast<const Entity*>(target)->alive_;
  }
  template <class U>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

  T* get() const { return alive_.expired() ? nullptr : target_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }
  // True while the reference was never set, as opposed to set and now dead.
  bool IsUnset() const { return target_ == nullptr; }

 private:
  T* target_ = nullptr;
  std::weak_ptr<const bool> alive_;
};

}  // namespace qv

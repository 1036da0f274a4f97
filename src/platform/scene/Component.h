#pragma once

#include "platform/scene/Ref.h"

namespace qv {

class Engine;
class GameObject;
class Scene;

// Behaviour attached to a scene object. The engine calls, in this order:
//   OnCreate      once, when the object is first active in the hierarchy;
//   OnEnable      every time the component becomes active and enabled;
//   OnSceneLoaded once, if it was live when the scene file that made it had
//                 loaded whole (every object built, every reference resolved,
//                 every root active): work that needs the other objects'
//                 creation steps done goes here, so it never depends on the
//                 order of the file;
//   OnFirstFrame  once, before its first OnFrame;
//   OnFrame       every step while active and enabled;
//   OnDisable     when it stops being active and enabled;
//   OnDestroy     once, when it or its object is destroyed.
// The app's notifications (OnAppPause, OnAppFocus, OnAppQuit, OnScreenResized)
// reach every live component between steps.
class Component : public Entity {
 public:
  ~Component() override = default;

  GameObject& gameObject() const { return *owner_; }
  Scene& scene() const;
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

 protected:
  Component() = default;
  // A copy is a new component with the same settings, on no object yet.
  Component(const Component& other) : Entity(other), enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;

  virtual void OnCreate() {}
  virtual void OnSceneLoaded() {}
  virtual void OnEnable() {}
  virtual void OnFirstFrame() {}
  virtual void OnFrame() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppFocus(bool /*focused*/) {}
  virtual void OnAppQuit() {}
  // The window took another size (the screen's size is already the new one).
  virtual void OnScreenResized() {}

 private:
  friend class GameObject;
  friend class Scene;

  // Brings the engine calls in line with whether the component should be live.
  void Refresh();
  void RunFrame();
  void Teardown();

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;  // OnEnable ran and OnDisable has not
  bool started_ = false;
  bool tornDown_ = false;
};

}  // namespace qv

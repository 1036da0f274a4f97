#pragma once

#include <utility>

#include "platform/scene/Scene.h"

// A value shared by every instance of a class for as long as the scene
// lives. The first change in a scene arranges for the value to return to its
// start when that scene is torn down, so that every run (and every test)
// begins from it, as the singletons do.
template <class T>
class SceneShared {
 public:
  explicit SceneShared(T initial) : initial_(initial), value_(std::move(initial)) {}
  SceneShared(const SceneShared&) = delete;
  SceneShared& operator=(const SceneShared&) = delete;

  operator const T&() const { return value_; }
  SceneShared& operator=(T value) {
    if (!resetArranged_) {
      resetArranged_ = true;
      qv::Scene::AtTeardown([this] {
        value_ = initial_;
        resetArranged_ = false;
      });
    }
    value_ = std::move(value);
    return *this;
  }

 private:
  const T initial_;
  T value_;
  bool resetArranged_ = false;
};

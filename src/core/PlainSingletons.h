#pragma once

#include <memory>
#include <mutex>

#include "platform/scene/Scene.h"

// Singletons that are plain classes, not components. A scene's teardown
// releases them, so that every run (and every test) starts from nothing.

namespace Global {

// Made on first use, without a lock.
template <class T>
class SingletonTemplate {
 public:
  static T* Instance() {
    if (!_Singleton) {
      _Singleton = std::make_unique<T>();
      qv::Scene::AtTeardown([] { _Singleton.reset(); });
    }
    return _Singleton.get();
  }

 protected:
  inline static std::unique_ptr<T> _Singleton;
};

}  // namespace Global

// Made on first use under a lock; Release forgets it.
template <class T>
class SingleInstance {
 public:
  static T* GetInstance() {
    std::lock_guard<std::recursive_mutex> lock(m_lockObj);
    if (!m_Instance) {
      m_Instance = std::make_unique<T>();
      qv::Scene::AtTeardown([] { Release(); });
    }
    return m_Instance.get();
  }
  static T* Instance() { return GetInstance(); }
  static void Release() { m_Instance.reset(); }

  inline static std::unique_ptr<T> m_Instance;

 private:
  inline static std::recursive_mutex m_lockObj;  // re-entrant, as the managers' lock
};

#pragma once

#include <mutex>
#include <string_view>

#include "core/DebugManager.h"
#include "core/TypeName.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"

namespace Toolkit {

// The base of the scene managers. The first component of T to register wins,
// whether its object is active or not; a manager missing from the scene is
// created on the object "Main" on first access and initialised there (an
// error line when that happens while a scene file loads: the scene was meant
// to carry it).
template <class T>
class MonoSingleton : public qv::Component {
 public:
  // The registered manager; never empty while a scene exists.
  static T* Instance();
  virtual void Init() {}

 protected:
  // The creation step.
  void OnCreate() override { ApplyInstance(); }
  virtual void OnRelease() {
    s_Instance = nullptr;
    instanceIsNull = true;
  }

  // Checked: a manager registered by a search and destroyed before its
  // creation step ever ran never gets its destruction step either, so the
  // registration must not outlive it (nor the scene it was in).
  inline static qv::Ref<T> s_Instance;
  inline static bool instanceIsNull = true;
  // Re-entrant: a manager created here runs Init, which may reach other
  // managers' Instance, and through them this one's again.
  inline static std::recursive_mutex s_lock_instance;

  // Finds the scene object of that name, or creates it to survive scene changes.
  static qv::GameObject& FindOrCreateObject(std::string_view name);

 private:
  void ApplyInstance();
  // The destruction step.
  void OnDestroy() final { OnRelease(); }
};

template <class T>
T* MonoSingleton<T>::Instance() {
  std::lock_guard<std::recursive_mutex> lock(s_lock_instance);
  if (!s_Instance) instanceIsNull = true;
  if (instanceIsNull) {
    qv::Scene* scene = qv::Scene::Current();
    if (!scene) return nullptr;
    // Inactive objects count: while a scene file loads, a manager on a root
    // that comes later in the file is not active yet, and it is still the one.
    T* found = scene->FindComponent<T>(true);
    if (!found) {
      if (scene->loading()) {
        DebugManager::Instance()->LogError("MonoSingleton.Instance " + TypeName<T>() +
                                           " is not in the scene: made while the scene was loading");
      }
      found = FindOrCreateObject("Main").template AddComponent<T>();
      found->Init();
    }
    static_cast<MonoSingleton<T>*>(found)->ApplyInstance();
  }
  return s_Instance.get();
}

template <class T>
qv::GameObject& MonoSingleton<T>::FindOrCreateObject(std::string_view name) {
  qv::Scene& scene = *qv::Scene::Current();
  if (qv::GameObject* existing = scene.Find(name)) return *existing;
  qv::GameObject& created = scene.CreateObject(std::string(name));
  created.MarkSurvivesSceneChanges();
  return created;
}

template <class T>
void MonoSingleton<T>::ApplyInstance() {
  if (!instanceIsNull && s_Instance) return;
  s_Instance = static_cast<T*>(this);
  instanceIsNull = false;
}

}  // namespace Toolkit

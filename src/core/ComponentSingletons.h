#pragma once

#include "core/TypeName.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"

// Component singletons that are looked up in the scene rather than registered
// by their creation step.

// The component of class T found in the scene, or nothing while there is none.
template <class T>
class SingletonMono : public qv::Component {
 public:
  static T* Instance() {
    if (!_instance) {
      qv::Scene* scene = qv::Scene::Current();
      _instance = scene ? scene->FindComponent<T>() : nullptr;
    }
    return _instance.get();
  }

 private:
  inline static qv::Ref<T> _instance;
};

// Keeps the first instance across scene changes and destroys later copies.
// The two templates differ only in what Instance does when there is none.
template <class T, bool CreateWhenAbsent>
class SurvivingSingleton : public qv::Component {
 public:
  static T* Instance() {
    if (!instance) {
      qv::Scene* scene = qv::Scene::Current();
      if (!scene) return nullptr;
      instance = scene->FindComponent<T>();
      if (!instance && CreateWhenAbsent) {
        qv::GameObject& object = scene->CreateObject(TypeName<T>());
        object.SetLocalPosition({0, 0});
        instance = object.AddComponent<T>();
      }
    }
    return instance.get();
  }

 protected:
  void OnCreate() override { InitSingleTon(); }

  void InitSingleTon() {
    if (instance && instance->GetInstanceID() != GetInstanceID()) {
      scene().DestroyImmediate(gameObject());
      return;
    }
    instance = static_cast<T*>(this);
    gameObject().MarkSurvivesSceneChanges();
  }

  inline static qv::Ref<T> instance;
};

// Instance: as SingletonMono.
template <class T>
using SingletonDontDestroyMono = SurvivingSingleton<T, false>;

// Instance: when there is none, a new object named after T carrying a T.
template <class T>
using SingletonDontDestroyMonoAuto = SurvivingSingleton<T, true>;

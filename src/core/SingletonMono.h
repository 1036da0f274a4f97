#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"

// A scene component reached through its class: the one in the scene, found
// on first use and kept while it lives; nothing while the scene has none.
// Unlike the managers' MonoSingleton it never makes one.
template <class T>
class SingletonMono : public qv::Component {
 public:
  static T* Instance() {
    if (!_instance) {
      if (qv::Scene* scene = qv::Scene::Current()) _instance = scene->template FindComponent<T>(true);
    }
    return _instance.get();
  }

 private:
  inline static qv::Ref<T> _instance;
};

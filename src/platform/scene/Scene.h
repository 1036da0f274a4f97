#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/GameObject.h"

namespace qv {

class Engine;

// The one live scene: the tree of objects under an invisible root, the engine
// calls of their components, and deferred destruction. Objects destroyed
// during a step stay in memory (but read as destroyed through every Ref) until
// the end of the step, so walks over the tree never meet freed memory.
class Scene {
 public:
  explicit Scene(Engine& engine);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The scene the game runs in; singletons look here. Null between scenes.
  static Scene* Current() { return current_; }
  // Runs when the current scene is torn down, after its objects are gone:
  // singletons that are not components release their instance here.
  static void AtTeardown(std::function<void()> release);

  Engine& engine() const { return *engine_; }
  GameObject& root() const { return *root_; }
  bool IsRoot(const GameObject& object) const { return &object == root_.get(); }

  // A new, active object, last among the parent's children (the root by default).
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // The first active object of that name, depth first in scene order.
  GameObject* Find(std::string_view name) const;
  // An object by its path from the root ("Canvas/Board/Score"), active or not.
  GameObject* FindByPath(std::string_view path) const { return root_->FindChild(path); }
  template <class T>
  T* FindComponent(bool includeInactive = false) const {
    return root_->GetComponentInChildren<T>(includeInactive);
  }

  // Makes objects from templates and copies of live objects; the scene
  // loader is the one the game uses.
  class ObjectFactory {
   public:
    virtual ~ObjectFactory() = default;
    virtual GameObject* Instantiate(std::string_view templatePath, GameObject* parent) = 0;
    virtual GameObject* Copy(const GameObject& original, GameObject& parent) = 0;
  };
  void SetObjectFactory(ObjectFactory* factory) { factory_ = factory; }
  // A new instance of a template ("Prefabs/cell"), last under the parent (the
  // root when none); none when it cannot be made.
  GameObject* Instantiate(std::string_view templatePath, GameObject* parent = nullptr) const {
    return factory_ ? factory_->Instantiate(templatePath, parent) : nullptr;
  }
  // A copy of a live object and its children, last under the parent, at the
  // original's world position; none when it cannot be made.
  GameObject* Copy(const GameObject& original, GameObject& parent) const {
    return factory_ ? factory_->Copy(original, parent) : nullptr;
  }

  // Destruction happens at the end of the current step.
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  // Destruction after a delay in seconds of game time.
  void Destroy(GameObject& object, float delaySeconds);
  // Tears the object down now: it leaves the tree and its Refs read empty at once.
  void DestroyImmediate(GameObject& object);
  void DestroyChildren(GameObject& parent);

  // One step of per-frame calls over every live component, in scene order.
  void RunFrameCalls();
  // The app's notifications, to every live component in scene order.
  enum class AppEvent { Pause, Resume, FocusLost, FocusGained, Quit, ScreenResized };
  void Notify(AppEvent event);
  // Applies the destructions queued during the step.
  void FlushDestroys();

  // True while a scene file is being built and activated (set by the scene
  // loader): creation steps then run in the order of the file.
  bool loading() const { return loading_; }
  void SetLoading(bool loading) { loading_ = loading; }
  // The scene-loaded call, to every live component under the roots a scene
  // file made, in scene order.
  void AnnounceLoaded(const std::vector<GameObject*>& roots);

 private:
  inline static Scene* current_ = nullptr;

  Engine* engine_;
  std::unique_ptr<GameObject> root_;
  ObjectFactory* factory_ = nullptr;
  std::vector<Ref<GameObject>> pendingObjects_;
  std::vector<Ref<Component>> pendingComponents_;
  std::vector<std::unique_ptr<GameObject>> graveyard_;
  std::vector<Component*> walk_;  // the frame walk's list, kept between steps for its memory
  bool loading_ = false;
};

}  // namespace qv

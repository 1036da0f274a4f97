#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vec2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace qv {

class Scene;

// A scene object: a name, an active flag, a place among its parent's children
// and a transform. It owns its children and its components.
class GameObject : public Entity {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  Scene& scene() const { return *scene_; }
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // Activation: the object's own flag and whether every ancestor is active too.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Kept when the game changes scenes (the game has one scene; the mark is
  // honoured by Scene::Clear).
  bool survivesSceneChanges() const { return survives_; }
  void MarkSurvivesSceneChanges() { survives_ = true; }

  // Hierarchy. Draw order is sibling order.
  GameObject* parent() const { return parent_; }
  size_t childCount() const { return children_.size(); }
  GameObject* Child(size_t index) const;
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  // Moves the object under another parent, last among its children. With
  // keepWorld the world position stays where it was.
  void SetParent(GameObject& parent, bool keepWorld = false);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  // A descendant by relative path ("Board/Score"); nothing when absent.
  GameObject* FindChild(std::string_view path) const;
  // This object's path from the scene root ("Canvas/Board/Score").
  std::string Path() const;
  bool IsDescendantOf(const GameObject& ancestor) const;

  // Transform, in the parent's space: position, scale, rotation about z in degrees.
  Vec2 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec2 p) { localPosition_ = p; }
  Vec2 localScale() const { return localScale_; }
  void SetLocalScale(Vec2 s) { localScale_ = s; }
  void SetLocalScale(float s) { localScale_ = {s, s}; }
  float localRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees) { localRotation_ = degrees; }

  Vec2 worldPosition() const { return parent_ ? parent_->LocalToWorld(localPosition_) : localPosition_; }
  void SetWorldPosition(Vec2 p) { localPosition_ = parent_ ? parent_->WorldToLocal(p) : p; }
  Vec2 worldScale() const { return parent_ ? parent_->worldScale() * localScale_ : localScale_; }
  float worldRotation() const { return parent_ ? parent_->worldRotation() + localRotation_ : localRotation_; }
  // A point in this object's space to world space and back.
  Vec2 LocalToWorld(Vec2 p) const;
  Vec2 WorldToLocal(Vec2 p) const;

  // Components.
  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  // Adds an already made component (the scene loader builds them by type name).
  Component* AddComponent(std::unique_ptr<Component> component);
  template <class T>
  T* GetComponent() const;
  // Searches this object and its descendants depth first. Without
  // includeInactive, objects whose own flag is off are skipped with their
  // subtrees, so a search from the root also finds components of a scene
  // that is still being activated.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  // The component on this object or on the nearest parent that has one: the
  // list item a pressed button belongs to.
  template <class T>
  T* GetComponentInParent() const;
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;

  void AttachChild(std::unique_ptr<GameObject> child, int index);
  std::unique_ptr<GameObject> DetachFromParent();
  void RefreshHierarchyActive();
  void TeardownTree();

  Scene* scene_;
  std::string name_;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec2 localPosition_;
  Vec2 localScale_{1, 1};
  float localRotation_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool survives_ = false;
  bool pendingDestroy_ = false;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_) {
    if (c->IsDestroyed()) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* at = this; at; at = at->parent()) {
    if (T* found = at->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeSelf_) return nullptr;
  if (T* own = GetComponent<T>()) return own;
  for (const auto& child : children_) {
    if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeSelf_) return;
  for (const auto& c : components_) {
    if (c->IsDestroyed()) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  for (const auto& child : children_) child->GetComponentsInChildren(out, includeInactive);
}

}  // namespace qv

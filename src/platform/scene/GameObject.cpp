/*
 * Keeps a tree of scene objects and passes activity down it to their components. Changing an
 * object's own flag or attaching it to a parent leads to RefreshHierarchyActive, which updates the
 * cached activeInHierarchy_ and stops where nothing changed. World transforms are not cached but
 * worked out through the parents on each request.
 */
#include "platform/scene/GameObject.h"

#include <algorithm>

#include "platform/scene/Scene.h"

namespace qv {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshHierarchyActive();
}

GameObject* GameObject::Child(size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

// Does nothing for an object without a parent, or when the move would make a cycle. keepWorld
// preserves position alone; world scale and rotation follow the new parent.
void GameObject::SetParent(GameObject& parent, bool keepWorld) {
  if (&parent == this || parent.IsDescendantOf(*this)) return;
  const Vec2 world = worldPosition();
  std::unique_ptr<GameObject> self = DetachFromParent();
  if (!self) return;
  parent.AttachChild(std::move(self), static_cast<int>(parent.children_.size()));
  if (keepWorld) SetWorldPosition(world);
}

int GameObject::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  for (size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return static_cast<int>(i);
  }
  return 0;
}

void GameObject::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  const int from = GetSiblingIndex();
  const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (from == to) return;
  auto first = siblings.begin();
  // Rotating keeps the others in order: with A B C D, moving 0 to 2 gives B C A D, and 3 to 1
  // gives A D B C.
  if (from < to) {
    std::rotate(first + from, first + from + 1, first + to + 1);
  } else {
    std::rotate(first + to, first + from, first + from + 1);
  }
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(parent_ ? parent_->children_.size() : 0)); }

// An empty path gives this object. Among children of the same name the first is taken, with no
// return to a later one if the rest of the path fails.
GameObject* GameObject::FindChild(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const GameObject* next = nullptr;
    for (const auto& child : at->children_) {
      if (child->name_ == part) {
        next = child.get();
        break;
      }
    }
    if (!next) return nullptr;
    at = next;
  }
  return const_cast<GameObject*>(at);
}

std::string GameObject::Path() const {
  if (!parent_ || !parent_->parent_) return name_;
  return parent_->Path() + "/" + name_;
}

bool GameObject::IsDescendantOf(const GameObject& ancestor) const {
  for (const GameObject* p = parent_; p; p = p->parent_) {
    if (p == &ancestor) return true;
  }
  return false;
}

Vec2 GameObject::LocalToWorld(Vec2 p) const {
  return worldPosition() + (p * worldScale()).Rotated(worldRotation());
}

// Undoes LocalToWorld in reverse order. With world position (10, 0), scale (2, 2) and no rotation,
// (16, 2) gives (3, 1); an axis scaled to 0 gives 0.
Vec2 GameObject::WorldToLocal(Vec2 p) const {
  const Vec2 scale = worldScale();
  const Vec2 unrotated = (p - worldPosition()).Rotated(-worldRotation());
  return {scale.x != 0 ? unrotated.x / scale.x : 0, scale.y != 0 ? unrotated.y / scale.y : 0};
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
  Component* added = component.get();
  // Refresh reads owner_, and on an active object it runs OnCreate before this method returns.
  added->owner_ = this;
  components_.push_back(std::move(component));
  added->Refresh();
  return added;
}

void GameObject::AttachChild(std::unique_ptr<GameObject> child, int index) {
  GameObject* attached = child.get();
  attached->parent_ = this;
  children_.insert(children_.begin() + std::clamp(index, 0, static_cast<int>(children_.size())), std::move(child));
  attached->RefreshHierarchyActive();
}

std::unique_ptr<GameObject> GameObject::DetachFromParent() {
  if (!parent_) return nullptr;
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
  if (it == siblings.end()) return nullptr;
  std::unique_ptr<GameObject> self = std::move(*it);
  siblings.erase(it);
  // The cached activity stays as it was until AttachChild refreshes it, so a move between active
  // parents causes no disable and enable.
  parent_ = nullptr;
  return self;
}

void GameObject::RefreshHierarchyActive() {
  // An object with no parent can be active only if the scene knows it as a root.
  const bool parentActive = parent_ ? parent_->activeInHierarchy_ : scene_->IsRoot(*this);
  const bool nowActive = activeSelf_ && parentActive;
  if (nowActive == activeInHierarchy_) return;
  activeInHierarchy_ = nowActive;
  // Indices, not iterators: an engine call may add components or children.
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->Refresh();
  // Engine calls may change children_, so a copy is walked; a child moved to another parent was
  // already refreshed by AttachChild.
  std::vector<GameObject*> kids;
  kids.reserve(children_.size());
  for (const auto& c : children_) kids.push_back(c.get());
  for (GameObject* kid : kids) {
    if (kid->parent_ == this) kid->RefreshHierarchyActive();
  }
}

void GameObject::TeardownTree() {
  // Own components go first, so their closing calls run before this pass tears down the children.
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->Teardown();
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->TeardownTree();
  activeInHierarchy_ = false;
  MarkDestroyed();
}

}  // namespace qv

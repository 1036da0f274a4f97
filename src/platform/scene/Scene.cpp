#include "platform/scene/Scene.h"

#include <algorithm>

#include "platform/Engine.h"

namespace qv {
namespace {

std::vector<std::function<void()>>& TeardownHooks() {
  static std::vector<std::function<void()>> hooks;
  return hooks;
}

GameObject* FindActiveByName(const GameObject& at, std::string_view name) {
  for (const auto& child : at.children()) {
    if (!child->activeInHierarchy()) continue;
    if (child->name() == name) return child.get();
    if (GameObject* found = FindActiveByName(*child, name)) return found;
  }
  return nullptr;
}

void CollectLive(const GameObject& at, std::vector<Component*>& out) {
  if (!at.activeInHierarchy()) return;
  for (const auto& c : at.components()) {
    if (c->IsActiveAndEnabled()) out.push_back(c.get());
  }
  for (const auto& child : at.children()) CollectLive(*child, out);
}

}  // namespace

void Scene::AtTeardown(std::function<void()> release) { TeardownHooks().push_back(std::move(release)); }

Scene::Scene(Engine& engine) : engine_(&engine), root_(std::make_unique<GameObject>(*this, "")) {
  root_->RefreshHierarchyActive();
  current_ = this;
}

Scene::~Scene() {
  root_->TeardownTree();
  if (current_ == this) current_ = nullptr;
  auto hooks = std::move(TeardownHooks());
  TeardownHooks().clear();
  for (auto& release : hooks) release();
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
  GameObject& under = parent ? *parent : *root_;
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  GameObject& created = *object;
  under.AttachChild(std::move(object), static_cast<int>(under.childCount()));
  return created;
}

GameObject* Scene::Find(std::string_view name) const { return FindActiveByName(*root_, name); }

void Scene::Destroy(GameObject& object) {
  if (IsRoot(object) || object.pendingDestroy_ || object.IsDestroyed()) return;
  object.pendingDestroy_ = true;
  pendingObjects_.emplace_back(&object);
}

void Scene::Destroy(Component& component) {
  if (component.IsDestroyed()) return;
  pendingComponents_.emplace_back(&component);
}

void Scene::Destroy(GameObject& object, float delaySeconds) {
  if (delaySeconds <= 0) {
    Destroy(object);
    return;
  }
  Ref<GameObject> target(&object);
  engine_->routines.After(delaySeconds, [this, target] {
    if (GameObject* alive = target.get()) Destroy(*alive);
  });
}

void Scene::DestroyImmediate(GameObject& object) {
  if (IsRoot(object) || object.IsDestroyed()) return;
  object.TeardownTree();
  if (std::unique_ptr<GameObject> detached = object.DetachFromParent()) graveyard_.push_back(std::move(detached));
}

void Scene::DestroyChildren(GameObject& parent) {
  for (const auto& child : parent.children()) Destroy(*child);
}

void Scene::RunFrameCalls() {
  // The walk holds its list while it runs: a frame call may raise an app
  // notification or start a walk of its own, and neither reaches this list.
  // The list goes back afterwards, so steps reuse its memory; a nested walk
  // finds none there and makes its own. Components a frame call turns off or
  // destroys stay in memory until the end of the step and skip their turn.
  std::vector<Component*> walk = std::move(walk_);
  walk.clear();
  CollectLive(*root_, walk);
  for (Component* c : walk) c->RunFrame();
  walk_ = std::move(walk);
}

void Scene::Notify(AppEvent event) {
  // A list of its own: notifications come from frame calls, and a handler may start a frame walk.
  std::vector<Component*> live;
  CollectLive(*root_, live);
  for (Component* c : live) {
    if (!c->IsActiveAndEnabled()) continue;
    switch (event) {
      case AppEvent::Pause: c->OnAppPause(true); break;
      case AppEvent::Resume: c->OnAppPause(false); break;
      case AppEvent::FocusLost: c->OnAppFocus(false); break;
      case AppEvent::FocusGained: c->OnAppFocus(true); break;
      case AppEvent::Quit: c->OnAppQuit(); break;
      case AppEvent::ScreenResized: c->OnScreenResized(); break;
    }
  }
}

void Scene::AnnounceLoaded(const std::vector<GameObject*>& roots) {
  std::vector<Component*> live;
  for (GameObject* root : roots) CollectLive(*root, live);
  for (Component* c : live) {
    if (c->IsActiveAndEnabled()) c->OnSceneLoaded();
  }
}

void Scene::FlushDestroys() {
  // Destroy calls made by OnDestroy land in the same flush.
  while (!pendingComponents_.empty() || !pendingObjects_.empty()) {
    auto components = std::move(pendingComponents_);
    pendingComponents_.clear();
    for (auto& ref : components) {
      Component* c = ref.get();
      if (!c) continue;
      GameObject& owner = c->gameObject();
      c->Teardown();
      auto& list = owner.components_;
      list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }), list.end());
    }
    auto objects = std::move(pendingObjects_);
    pendingObjects_.clear();
    for (auto& ref : objects) {
      if (GameObject* o = ref.get()) DestroyImmediate(*o);
    }
  }
  graveyard_.clear();
}

}  // namespace qv

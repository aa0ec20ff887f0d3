/*
 * Keeps the scene tree: who owns whom, in what order, and which objects are active. A parent owns
 * its children, and the scene's root list owns objects without a parent, so moves hand a
 * unique_ptr from one list to another. Each object remembers whether it is active in the
 * hierarchy; changes to its own flag or parent first refresh that value down the subtree, then
 * notify the scene if the object's own value changed.
 */
#include "engine/game_object.h"

#include <algorithm>

#include "engine/scene.h"

namespace engine {

GameObject::GameObject(Scene* scene, std::string name) : scene_(scene), name_(std::move(name)), transform_(this) {}

GameObject::~GameObject() {
  // Children and components go first, while this object is still whole.
  children_.clear();
  components_.clear();
}

void GameObject::RefreshActiveInHierarchy() {
  // Reads the parent's remembered value, so a parent must be refreshed before its children; the
  // recursion below keeps that order.
  const bool now = activeSelf_ && !templateRoot_ && (!parent_ || parent_->activeInHierarchy_);
  if (now == activeInHierarchy_) return;  // the subtree already agrees
  activeInHierarchy_ = now;
  if (scene_)
    for (auto& c : components_)
      if (auto* b = c->AsBehaviour()) scene_->Track(b);
  for (auto& child : children_) child->RefreshActiveInHierarchy();
}

bool GameObject::isTemplate() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (o->templateRoot_) return true;
  return false;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Taken before the change, since SetActiveInternal compares it with the refreshed value.
  bool wasActive = activeInHierarchy();
  activeSelf_ = active;
  RefreshActiveInHierarchy();
  SetActiveInternal(wasActive);
}

void GameObject::SetActiveInternal(bool wasActive) {
  bool nowActive = activeInHierarchy();
  // Turning on an object under an inactive parent changes activeSelf_ but not the effective state,
  // so the scene hears nothing.
  if (wasActive == nowActive || !scene_) return;
  if (nowActive)
    scene_->OnActivated(this);
  else
    scene_->OnDeactivated(this);
}

GameObject* GameObject::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[index].get();
}

// A linear search through the owning list; -1 means the object is not in it.
int GameObject::GetSiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : scene_->RootList();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void GameObject::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : scene_->RootList();
  int current = GetSiblingIndex();
  if (current < 0) return;
  index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (index == current) return;
  // The index counts positions after the removal: moving A to 2 in [A, B, C] leaves [B, C], then
  // inserts at 2 for [B, C, A].
  auto self = std::move(list[current]);
  list.erase(list.begin() + current);
  list.insert(list.begin() + index, std::move(self));
}

// SetSiblingIndex clamps the large index to the last position.
void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void GameObject::SetParent(GameObject* newParent) {
  // Moving an object under itself or a descendant would form a cycle cut off from the root.
  if (newParent == this || (newParent && newParent->IsChildOf(this))) return;
  bool wasActive = activeInHierarchy();
  auto& from = parent_ ? parent_->children_ : scene_->RootList();
  auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
  if (it == from.end()) return;
  // Ownership is held here while the object is in neither list; erasing first would destroy it.
  std::unique_ptr<GameObject> self = std::move(*it);
  from.erase(it);
  parent_ = newParent;
  auto& to = parent_ ? parent_->children_ : scene_->RootList();
  to.push_back(std::move(self));
  RefreshActiveInHierarchy();
  SetActiveInternal(wasActive);
}

// An object is not its own child, which is why SetParent tests for itself separately.
bool GameObject::IsChildOf(const GameObject* ancestor) const {
  for (const GameObject* o = parent_; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

// Takes the first child that matches at each level and never backtracks to a later one of the same
// name. Inactive children count too. An empty path gives nullptr, and "A/" gives the same result
// as "A".
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* node = this;
  while (!path.empty() && node) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (const auto& c : node->children_)
      if (c->name_ == part) {
        next = c.get();
        break;
      }
    node = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return node == this ? nullptr : const_cast<GameObject*>(node);
}

std::string GameObject::Path() const {
  if (!parent_) return name_;
  return parent_->Path() + "/" + name_;
}

// cloners_ runs parallel to components_: the same index belongs to the same component, and a null
// cloner marks a type that cannot be copied. Owner and type are set before the scene is told, so
// its handler sees a complete component.
Component* GameObject::Attach(std::unique_ptr<Component> c, Cloner cloner, const ComponentType* type) {
  Component* raw = c.get();
  raw->gameObject_ = this;
  raw->type_ = type;
  components_.push_back(std::move(c));
  cloners_.push_back(cloner);
  if (scene_) scene_->OnComponentAttached(raw);
  return raw;
}

}  // namespace engine

#pragma once
// A named node of the scene tree with ordered children and components. Child order is part of the
// game's rules (sibling index) and is the drawing order: later siblings are drawn on top.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
 public:
  GameObject(Scene* scene, std::string name);
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  Scene* scene() const { return scene_; }
  RectTransform& transform() { return transform_; }
  const RectTransform& transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool isTemplate() const;

  GameObject* parent() const { return parent_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  // Moves this object under a new parent (nullptr: the scene root), last among its siblings.
  void SetParent(GameObject* newParent);
  bool IsChildOf(const GameObject* ancestor) const;
  // Child by name, or by a "A/B/C" path of names.
  GameObject* Find(std::string_view path) const;
  std::string Path() const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;
  using Cloner = std::unique_ptr<Component> (*)(const Component&);
  Component* Attach(std::unique_ptr<Component> c, Cloner cloner, const ComponentType* type);
  void SetActiveInternal(bool wasActive);
  // Brings the remembered activeInHierarchy of this object and its subtree up to date.
  void RefreshActiveInHierarchy();

  Scene* scene_;
  std::string name_;
  RectTransform transform_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool constructing_ = false;
  bool templateRoot_ = false;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Cloner> cloners_;
};

// Shows or hides an object that may already be gone.
inline void Show(const Ref<GameObject>& o, bool on = true) {
  if (o) o->SetActive(on);
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  Cloner cloner = nullptr;
  if constexpr (std::is_copy_constructible_v<T>) {
    cloner = [](const Component& c) -> std::unique_ptr<Component> {
      return std::make_unique<T>(static_cast<const T&>(c));
    };
  }
  return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...), cloner, ComponentType::Of<T>()));
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_)
    if (auto* t = c->template As<T>()) return t;
  return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (const auto& child : children_)
    if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy()) return out;
  for (const auto& c : components_)
    if (auto* t = c->template As<T>()) out.push_back(t);
  for (const auto& child : children_) {
    auto sub = child->GetComponentsInChildren<T>(includeInactive);
    out.insert(out.end(), sub.begin(), sub.end());
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (auto* t = o->GetComponent<T>()) return t;
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

}  // namespace engine

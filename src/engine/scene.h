#pragma once
// The scene owns every object. Destruction is deferred to the end of the frame (or a delay), so an
// object being destroyed is still counted among its parent's children until then.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_object.h"

namespace engine {

class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }

  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  // A template is kept by the scene, inactive and never awakened; Instantiate copies it.
  GameObject* CreateTemplate(std::string name);
  GameObject* Instantiate(const GameObject& original, GameObject* parent);
  GameObject* Instantiate(const GameObject& original, GameObject* parent, Vec2 worldPosition);

  void Destroy(GameObject* object, float delay = 0);
  void Destroy(Component* component, float delay = 0);

  // Object by root-level name or "Root/Child/..." path; active or not.
  GameObject* Find(std::string_view path) const;
  // First object of that name anywhere in the tree, depth first.
  GameObject* FindDeep(std::string_view name) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  int rootCount() const { return static_cast<int>(roots_.size()); }

  // Lifecycle, driven by the engine.
  bool live() const { return live_; }
  void Awaken();
  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  void FlushDestroyed(bool all = false);
  void BroadcastPause(bool paused);
  void BroadcastQuit();

  // Engine side: objects that move on to the next scene.
  void MarkPersistent(GameObject* root);
  std::vector<std::unique_ptr<GameObject>> TakePersistent();
  void Adopt(std::vector<std::unique_ptr<GameObject>> roots);

  // Internal: called by GameObject.
  void OnComponentAttached(Component* c);
  void OnActivated(GameObject* object);
  void OnDeactivated(GameObject* object);
  // A behaviour's awake, enabled or active state changed: it joins or leaves the frame loop.
  void Track(Behaviour* b);
  std::vector<std::unique_ptr<GameObject>>& RootList() { return roots_; }
  GameObject* templateRoot() const { return templates_.get(); }

 private:
  struct PendingDestroy {
    Ref<Object> target;
    double due;
  };
  void DestroyNow(GameObject* object);
  void DestroyNow(Component* component);
  void NotifyDestroy(GameObject* object);
  void Awake(Behaviour* b);
  void Enable(GameObject* object, bool on);
  void Register(Behaviour* b);
  static bool MayRun(const Behaviour& b);
  template <class F>
  void ForEachBehaviour(F&& f);
  template <class F>
  void ForEachRunner(F&& f);
  void DropDeadBehaviours();

  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::unique_ptr<GameObject> templates_;
  std::vector<Ref<Behaviour>> behaviours_;
  // The behaviours that may still start or update (awake, active and enabled), kept in the order
  // of behaviours_, so a frame visits a few dozen instead of every component.
  struct Runner {
    uint64_t order;
    Ref<Behaviour> behaviour;
  };
  std::vector<Runner> runners_;
  uint64_t runnersVersion_ = 0;
  uint64_t nextBehaviourOrder_ = 1;
  bool behaviourDied_ = false;
  // Dead behaviours are skipped where they lie and swept out in batches, not after every death.
  size_t deathsSinceSweep_ = 0;
  // Whether a runner may still wait for its Start: set as one joins unstarted or is passed over.
  bool startsPending_ = false;
  std::vector<PendingDestroy> pending_;
  std::vector<Ref<GameObject>> persistent_;
  uint64_t nextOrder_ = 1;
  bool live_ = false;
};

template <class T>
T* Scene::FindObjectOfType(bool includeInactive) const {
  for (const auto& r : roots_)
    if (auto* t = r->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  for (const auto& r : roots_) {
    auto sub = r->GetComponentsInChildren<T>(includeInactive);
    out.insert(out.end(), sub.begin(), sub.end());
  }
  return out;
}

}  // namespace engine

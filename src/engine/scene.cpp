/*
 * Runs the life cycle of the scene's object trees: creating and copying them, waking, starting and
 * updating their behaviours, and tearing them down. Attached behaviours are registered under a
 * rising order number in behaviours_, and Track keeps the smaller runners_ list, sorted by that
 * number, in step with their state. Callbacks may create objects or switch them on and off in the
 * middle of a frame pass, so those passes walk by index and order number, not by iterator. Destroy
 * just queues a target; FlushDestroyed later sends the last callbacks, empties the Refs and frees
 * the memory.
 */
#include "engine/scene.h"

#include <algorithm>
#include <unordered_map>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/time.h"

namespace engine {

namespace {

void MarkDead(GameObject* o);

// isActiveAndEnabled without the call, for the frame loop; attached behaviours always have an object.
bool ActiveAndEnabled(const Behaviour& b) { return b.enabled() && b.gameObject()->activeInHierarchy(); }

}  // namespace

Scene::Scene(std::string name) : name_(std::move(name)) {
  templates_ = std::make_unique<GameObject>(this, "Templates");
  templates_->templateRoot_ = true;
  // Refreshed once the flag is set, so that the active state is worked out with it in place.
  templates_->RefreshActiveInHierarchy();
}

Scene::~Scene() {
  // Children before parents, so nothing outlives what it points at.
  roots_.clear();
  templates_.reset();
}

// The parent's child list, or roots_ without a parent, owns the object; the returned pointer does
// not.
GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
  auto obj = std::make_unique<GameObject>(this, std::move(name));
  GameObject* raw = obj.get();
  raw->parent_ = parent;
  raw->RefreshActiveInHierarchy();
  (parent ? parent->children_ : roots_).push_back(std::move(obj));
  return raw;
}

GameObject* Scene::CreateTemplate(std::string name) { return CreateObject(std::move(name), templates_.get()); }

void Scene::OnComponentAttached(Component* c) {
  c->creationOrder_ = nextOrder_++;
  c->OnAttached();
  auto* b = c->AsBehaviour();
  if (!b) return;
  Register(b);
  // Created while the game runs: awake at once, unless it is part of a template or a copy in progress.
  if (live_ && !c->gameObject()->isTemplate() && !c->gameObject()->constructing_) Awake(b);
}

void Scene::Register(Behaviour* b) {
  // Rising numbers appended at the end keep behaviours_ in sceneOrder_ order, the order the binary
  // searches in runners_ rely on.
  b->sceneOrder_ = nextBehaviourOrder_++;
  behaviours_.emplace_back(b);
  Track(b);
}

bool Scene::MayRun(const Behaviour& b) {
  // Before its Start a behaviour qualifies whatever it overrides; afterwards one with neither
  // Update nor LateUpdate no longer does.
  return b.awoken_ && (!b.started_ || b.updates_ || b.lateUpdates_) && ActiveAndEnabled(b);
}

// Can be called after any state change: it compares whether the behaviour is listed with whether
// it should be, and does nothing when the two agree.
void Scene::Track(Behaviour* b) {
  auto it = std::lower_bound(runners_.begin(), runners_.end(), b->sceneOrder_,
                             [](const Runner& r, uint64_t order) { return r.order < order; });
  const bool listed = it != runners_.end() && it->order == b->sceneOrder_;
  if (listed == MayRun(*b)) return;
  if (listed) {
    runners_.erase(it);
  } else {
    runners_.insert(it, {b->sceneOrder_, Ref<Behaviour>(b)});
    if (!b->started_) startsPending_ = true;
  }
  // Tells a running ForEachRunner that its index may no longer point at the same runner.
  ++runnersVersion_;
}

void Scene::Awake(Behaviour* b) {
  if (b->awoken_ || b->destroyRequested_) return;
  // Set before the callback, so that an activation from inside Awake does not wake the behaviour
  // twice.
  b->awoken_ = true;
  Track(b);
  Ref<Behaviour> alive(b);
  b->Awake();
  // Awake may have destroyed, disabled or deactivated the behaviour, or OnEnable may already have
  // been sent by an activation inside it, so all of this is checked afresh.
  if (alive && b->enabled_ && b->gameObject()->activeInHierarchy() && !b->enableNotified_) {
    b->enableNotified_ = true;
    b->OnEnable();
  }
}

void Scene::Awaken() {
  live_ = true;
  // The size is read again on each turn, so behaviours registered by an Awake are reached too;
  // those already awake return at once.
  for (size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i].get();
    if (b && !b->gameObject()->isTemplate()) Awake(b);
  }
}

template <class F>
void Scene::ForEachBehaviour(F&& f) {
  // The count is fixed up front, so behaviours registered by a callback wait for the next
  // broadcast; the second bound covers a list that has shrunk.
  size_t count = behaviours_.size();
  for (size_t i = 0; i < count && i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i].get();
    if (b) f(b);
  }
}

// Visits the runners in order while the pass itself adds and removes some: one that joins ahead of
// the current place is visited too, unless it entered the scene after the pass began.
template <class F>
void Scene::ForEachRunner(F&& f) {
  // Objects are freed only as a frame ends, so a behaviour reached here outlives its call.
  const uint64_t limit = nextBehaviourOrder_;
  uint64_t version = runnersVersion_;
  for (size_t i = 0; i < runners_.size() && runners_[i].order < limit;) {
    const uint64_t order = runners_[i].order;
    if (Behaviour* b = runners_[i].behaviour.get()) {
      f(b);
      if (!MayRun(*b)) Track(b);  // started without an Update or LateUpdate of its own
    }
    if (version == runnersVersion_) {
      ++i;
      continue;
    }
    version = runnersVersion_;
    // Resumes at the first runner after the one just visited. With orders 3, 5, 8, if the call for
    // 5 removes 3, then 8 moves to index 1 and a plain ++i would skip it; if 4 joins instead, ++i
    // would visit 5 again.
    i = static_cast<size_t>(std::upper_bound(runners_.begin(), runners_.end(), order,
                                             [](uint64_t o, const Runner& r) { return o < r.order; }) -
                            runners_.begin());
  }
}

// Most frames start nothing: the pass runs only while some runner may still be unstarted.
void Scene::RunStarts() {
  if (!startsPending_) return;
  // Cleared before the pass, because a runner that joins or is passed over during it must be able
  // to set the flag again for the next one.
  startsPending_ = false;
  ForEachRunner([this](Behaviour* b) {
    if (b->started_) return;
    if (b->awoken_ && ActiveAndEnabled(*b)) {
      b->started_ = true;
      b->Start();
    } else {
      startsPending_ = true;
    }
  });
}

void Scene::RunUpdates() {
  ForEachRunner([](Behaviour* b) {
    // A runner may be listed just for its Start or LateUpdate, and an earlier callback may have
    // changed its state, so everything is tested again. Testing started_ keeps Update from coming
    // before Start.
    if (b->updates_ && b->started_ && ActiveAndEnabled(*b)) b->Update();
  });
}

void Scene::RunLateUpdates() {
  ForEachRunner([](Behaviour* b) {
    if (b->lateUpdates_ && b->started_ && ActiveAndEnabled(*b)) b->LateUpdate();
  });
  DropDeadBehaviours();
}

void Scene::DropDeadBehaviours() {
  // Sweeps once deaths reach a sixteenth of the list: with 320 entries, 19 deaths wait (304 < 320)
  // and 20 sweep. A destroyed tree counts as one death, however many behaviours it held.
  if (!behaviourDied_ || deathsSinceSweep_ * 16 < behaviours_.size()) return;
  deathsSinceSweep_ = 0;
  behaviourDied_ = false;
  std::erase_if(behaviours_, [](const Ref<Behaviour>& r) { return !r; });
  if (std::erase_if(runners_, [](const Runner& r) { return !r.behaviour; }) > 0) ++runnersVersion_;
}

void Scene::BroadcastPause(bool paused) {
  ForEachBehaviour([paused](Behaviour* b) {
    // Disabled and inactive behaviours are told as well; being awake is enough.
    if (b->awoken_) b->OnApplicationPause(paused);
  });
}

void Scene::BroadcastQuit() {
  ForEachBehaviour([](Behaviour* b) {
    if (b->awoken_) b->OnApplicationQuit();
  });
}

// enableNotified_ records which callback came last, so OnEnable and OnDisable alternate even when
// the same state is reported twice.
void Scene::Enable(GameObject* object, bool on) {
  for (auto& c : object->components_) {
    auto* b = c->AsBehaviour();
    if (!b || !b->awoken_ || !b->enabled_) continue;
    if (on && !b->enableNotified_) {
      b->enableNotified_ = true;
      b->OnEnable();
    } else if (!on && b->enableNotified_) {
      b->enableNotified_ = false;
      b->StopAllCoroutines();
      b->OnDisable();
    }
  }
  for (size_t i = 0; i < object->children_.size(); ++i) {
    GameObject* child = object->children_[i].get();
    // A child switched off by itself stays inactive whatever its parent does, so its whole branch
    // is left out.
    if (child->activeSelf_) Enable(child, on);
  }
}

void Scene::OnActivated(GameObject* object) {
  // Components that slept inactive since the scene was built wake on their first activation.
  if (live_) {
    for (auto* b : object->GetComponentsInChildren<Behaviour>(false))
      if (!b->awoken_) Awake(b);
  }
  // Behaviours just woken have had their OnEnable from Awake; enableNotified_ keeps them from
  // getting a second one here.
  Enable(object, true);
}

void Scene::OnDeactivated(GameObject* object) { Enable(object, false); }

GameObject* Scene::Instantiate(const GameObject& original, GameObject* parent, Vec2 worldPosition) {
  GameObject* copy = Instantiate(original, parent);
  // In a live scene the copy's Awake and OnEnable have already run by now, so they do not see this
  // position.
  if (copy) copy->transform().SetPosition(worldPosition);
  return copy;
}

// Works in four steps: copy the tree, redirect its inner references, lift the construction mark,
// then wake the behaviours. No Awake can therefore meet a half-built copy or a reference into the
// original.
GameObject* Scene::Instantiate(const GameObject& original, GameObject* parent) {
  std::unordered_map<Object*, Object*> map;
  std::vector<Behaviour*> created;
  GameObject* root = nullptr;
  {
    CloneRecorder recorder;
    auto copyTree = [&](auto& self, const GameObject& src, GameObject* dstParent) -> GameObject* {
      GameObject* dst = CreateObject(src.name_, dstParent);
      dst->constructing_ = true;  // keeps Awake away until the whole copy is wired
      dst->activeSelf_ = src.activeSelf_;
      // CreateObject worked out the active state before activeSelf_ was copied, so it is done
      // again here, ahead of the children that depend on it.
      dst->RefreshActiveInHierarchy();
      RectTransform& t = dst->transform_;
      const RectTransform& s = src.transform_;
      t.anchorMin = s.anchorMin;
      t.anchorMax = s.anchorMax;
      t.pivot = s.pivot;
      t.anchoredPosition = s.anchoredPosition;
      t.sizeDelta = s.sizeDelta;
      t.localScale = s.localScale;
      t.localRotation = s.localRotation;
      map[const_cast<GameObject*>(&src)] = dst;
      for (size_t i = 0; i < src.components_.size(); ++i) {
        // cloners_ runs parallel to components_. A component without a cloner is logged and left
        // out, and the rest of the tree is still copied.
        auto cloner = src.cloners_[i];
        if (!cloner) {
          Log::Error("Instantiate: a component of " + src.name_ + " cannot be copied");
          continue;
        }
        std::unique_ptr<Component> c = cloner(*src.components_[i]);
        Component* raw = dst->Attach(std::move(c), cloner, src.components_[i]->type_);
        map[src.components_[i].get()] = raw;
        if (auto* b = raw->AsBehaviour()) created.push_back(b);
      }
      for (const auto& child : src.children_) self(self, *child, dst);
      return dst;
    };
    root = copyTree(copyTree, original, parent);
    // A Ref to a child of the original now points at that child's copy; one to an object outside
    // the original is not in the map and keeps its target.
    recorder.Remap(map);
  }
  auto clearPending = [](auto& self, GameObject* o) -> void {
    o->constructing_ = false;
    for (auto& c : o->children_) self(self, c.get());
  };
  clearPending(clearPending, root);
  if (live_ && !root->isTemplate()) {
    for (Behaviour* b : created)
      if (b->gameObject()->activeInHierarchy()) Awake(b);
  }
  return root;
}

void Scene::Destroy(GameObject* object, float delay) {
  if (!object) return;
  // A negative delay counts as zero.
  pending_.push_back({Ref<Object>(object), Time::time() + std::max(0.f, delay)});
}

void Scene::Destroy(Component* component, float delay) {
  if (!component) return;
  // Stops a behaviour that has not woken yet from getting its Awake while it waits in the queue.
  if (delay <= 0) component->destroyRequested_ = true;
  pending_.push_back({Ref<Object>(component), Time::time() + std::max(0.f, delay)});
}

void Scene::FlushDestroyed(bool all) {
  const double now = Time::time();
  // Searches from the start each time, since callbacks in DestroyNow may queue more targets and so
  // invalidate iterators. Entries whose target is already gone are dropped whatever their due
  // time, so an object queued twice is destroyed once.
  while (true) {
    auto it = std::find_if(pending_.begin(), pending_.end(),
                           [&](const PendingDestroy& p) { return !p.target || all || p.due <= now + 1e-7; });
    if (it == pending_.end()) break;
    Object* target = it->target.get();
    pending_.erase(it);
    if (!target) continue;
    if (auto* go = dynamic_cast<GameObject*>(target))
      DestroyNow(go);
    else if (auto* c = dynamic_cast<Component*>(target))
      DestroyNow(c);
  }
}

// Runs over the whole tree, parents first, while its objects are still alive and linked, so
// callbacks can still reach one another through Refs. Behaviours that never woke hear nothing.
void Scene::NotifyDestroy(GameObject* object) {
  bool active = object->activeInHierarchy();
  for (auto& c : object->components_) {
    auto* b = c->AsBehaviour();
    if (!b || !b->awoken_) continue;
    if (active && b->enableNotified_) {
      b->enableNotified_ = false;
      b->OnDisable();
    }
    b->StopAllCoroutines();
    b->CancelInvoke();
    b->OnDestroy();
  }
  for (size_t i = 0; i < object->children_.size(); ++i) NotifyDestroy(object->children_[i].get());
}

namespace {
// Empties the Refs to a whole tree before its memory is freed, so destructors that follow a Ref
// into it find nothing.
void MarkDead(GameObject* o) {
  for (auto& child : o->components()) child->lifetime()->alive = false;
  for (int i = 0; i < o->childCount(); ++i) MarkDead(o->GetChild(i));
  o->lifetime()->alive = false;
}
}  // namespace

void Scene::DestroyNow(GameObject* object) {
  behaviourDied_ = true;
  ++deathsSinceSweep_;
  NotifyDestroy(object);
  MarkDead(object);
  auto& list = object->parent_ ? object->parent_->children_ : roots_;
  auto it = std::find_if(list.begin(), list.end(), [object](const auto& p) { return p.get() == object; });
  if (it == list.end()) return;
  // Taken out of the list first, so the destructor runs at the end of the function, when the list
  // no longer holds the object.
  std::unique_ptr<GameObject> doomed = std::move(*it);
  list.erase(it);
}

void Scene::DestroyNow(Component* component) {
  behaviourDied_ = true;
  ++deathsSinceSweep_;
  GameObject* owner = component->gameObject_;
  if (auto* b = component->AsBehaviour(); b && b->awoken_) {
    if (b->enableNotified_) {
      b->enableNotified_ = false;
      b->OnDisable();
    }
    b->StopAllCoroutines();
    b->CancelInvoke();
    b->OnDestroy();
  }
  component->lifetime()->alive = false;
  auto& list = owner->components_;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() != component) continue;
    std::unique_ptr<Component> doomed = std::move(list[i]);
    list.erase(list.begin() + i);
    // Must go together with the component: Instantiate pairs the two lists by index.
    owner->cloners_.erase(owner->cloners_.begin() + i);
    break;
  }
}

// "A/B/C" looks for a root named "A" and hands "B/C" to its own Find. When that fails, later roots
// of the same name are tried. Templates are not among the roots, so they are not found.
GameObject* Scene::Find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (const auto& r : roots_) {
    if (r->name() != first) continue;
    if (slash == std::string_view::npos) return r.get();
    if (GameObject* found = r->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

// Tests an object before its children and finishes one root's tree before the next.
GameObject* Scene::FindDeep(std::string_view name) const {
  auto search = [&](auto& self, GameObject* o) -> GameObject* {
    if (o->name() == name) return o;
    for (int i = 0; i < o->childCount(); ++i)
      if (GameObject* f = self(self, o->GetChild(i))) return f;
    return nullptr;
  };
  for (const auto& r : roots_)
    if (GameObject* f = search(search, r.get())) return f;
  return nullptr;
}

void Scene::MarkPersistent(GameObject* object) {
  while (object->parent_) object = object->parent_;
  persistent_.emplace_back(object);
}

std::vector<std::unique_ptr<GameObject>> Scene::TakePersistent() {
  std::vector<std::unique_ptr<GameObject>> out;
  for (auto& ref : persistent_) {
    GameObject* o = ref.get();
    if (!o) continue;
    auto it = std::find_if(roots_.begin(), roots_.end(), [o](const auto& p) { return p.get() == o; });
    // Also passes over an object marked twice, as its first entry has already moved it out.
    if (it == roots_.end()) continue;
    out.push_back(std::move(*it));
    roots_.erase(it);
  }
  return out;
}

// The moved behaviours keep their awake and started state, so neither callback is repeated. They
// get new order numbers behind those already registered here, and the roots are marked again to
// survive the next change of scene too.
void Scene::Adopt(std::vector<std::unique_ptr<GameObject>> roots) {
  for (auto& r : roots) {
    auto retarget = [&](auto& self, GameObject* o) -> void {
      o->scene_ = this;
      for (auto& c : o->components_)
        if (auto* b = c->AsBehaviour()) Register(b);
      for (auto& child : o->children_) self(self, child.get());
    };
    retarget(retarget, r.get());
    persistent_.emplace_back(r.get());
    roots_.push_back(std::move(r));
  }
}

}  // namespace engine

/*
 * Finds what lies under a pointer and sends press, drag, click, drop and scroll events to
 * handlers. Raycasts walk the scene's objects in child order and return the last one first; an
 * event then climbs from the hit object through its parents to the first enabled handler. Between
 * down and up, pointers_ keeps one record per pointer id with the objects that took the press and
 * the drag. Handlers can change the scene, so those objects are fetched again between calls.
 */
#include "engine/ui/event_system.h"

#include <functional>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui/ui.h"

namespace engine {

namespace {

template <class Handler>
Handler* FindHandler(GameObject* start, GameObject** owner = nullptr) {
  // A disabled behaviour is passed over and the search goes on, first among its siblings, then
  // upwards. A null start finds nothing.
  for (GameObject* o = start; o; o = o->parent()) {
    for (const auto& c : o->components()) {
      auto* h = c->template As<Handler>();
      auto* b = c->AsBehaviour();
      if (h && (!b || b->isActiveAndEnabled())) {
        if (owner) *owner = o;
        return h;
      }
    }
  }
  return nullptr;
}

template <class Handler>
GameObject* HandlerObject(GameObject* start) {
  GameObject* owner = nullptr;
  FindHandler<Handler>(start, &owner);
  return owner;
}

// What a raycast needs of one object, read in one pass over its components. The object's first group
// and first mask count, as GroupBlocksRaycasts and InsideMasks see them.
struct HitParts {
  bool takesHits = false;
  bool letsTouchesThrough = false;  // its group is enabled and does not block raycasts
  bool masks = false;               // its mask is enabled
};

HitParts ReadHitParts(const GameObject* o) {
  HitParts parts;
  bool groupSeen = false, maskSeen = false;
  for (const auto& c : o->components()) {
    if (auto* g = c->As<Graphic>(); g && g->raycastTarget && g->enabled()) parts.takesHits = true;
    if (auto* m = c->As<RectMask>(); m && !maskSeen) {
      maskSeen = true;
      parts.masks = m->enabled();
    }
    if (auto* group = c->As<CanvasGroup>(); group && !groupSeen) {
      // Set even for a disabled group, so a second group on the same object is ignored.
      groupSeen = true;
      parts.letsTouchesThrough = group->enabled() && !group->blocksRaycasts;
    }
  }
  return parts;
}

bool InsideMasks(const GameObject* o, Vec2 p) {
  // Starts at the parent: an object's own mask does not clip the object itself.
  for (const GameObject* a = o->parent(); a; a = a->parent())
    if (auto* m = a->GetComponent<RectMask>(); m && m->enabled() && !a->transform().DrawRect().Contains(p))
      return false;
  return true;
}

// Each object's rectangle is worked out from its parent's on the way down, not again from the root.
// Below objects that all keep the scale 1, the world scale is 1 without walking up for it. A group
// that lets touches through, or a mask the point lies outside, rules out everything below it.
void Collect(GameObject* o, const Rect& parentWorldRect, Vec2 parentWorldScale, bool unscaledAbove, Vec2 p,
             std::vector<GameObject*>& hits) {
  if (!o->activeSelf()) return;
  const HitParts parts = ReadHitParts(o);
  if (parts.letsTouchesThrough) return;
  if (!parts.takesHits && o->childCount() == 0) return;  // a label or an icon: nothing to measure
  const RectTransform& t = o->transform();
  const Rect world = t.WorldRectIn(parentWorldRect, parentWorldScale);
  const bool unscaled = unscaledAbove && t.localScale == Vec2{1, 1};
  const Vec2 worldScale = unscaled ? Vec2{1, 1} : t.WorldScale();
  // The rectangle test is done only for objects that can be hit or that clip their children. The
  // checks that climb the ancestors come after it, for the few that pass.
  const bool covers = (parts.takesHits || parts.masks) && t.DrawRectOf(world, worldScale).Contains(p);
  if (parts.takesHits && covers && GroupBlocksRaycasts(o) && InsideMasks(o, p)) hits.push_back(o);
  // Tested after the object's own hit, since the mask limits only what is below it.
  if (parts.masks && !covers) return;
  for (int i = 0; i < o->childCount(); ++i) Collect(o->GetChild(i), world, worldScale, unscaled, p, hits);
}

}  // namespace

Vec2 CenterOf(const GameObject* o) { return o->transform().DrawRect().Center(); }

std::vector<GameObject*> EventSystem::RaycastAll(Vec2 p) const {
  std::vector<GameObject*> hits;
  if (!Engine::HasCurrent() || !Engine::Current().hasScene()) return hits;
  for (const auto& r : Engine::Current().scene().roots()) Collect(r.get(), Rect{}, Vec2{1, 1}, true, p, hits);
  // Parents are collected before children and earlier siblings before later ones, so the reversed
  // list starts with the last collected.
  return {hits.rbegin(), hits.rend()};  // topmost first
}

GameObject* EventSystem::Raycast(Vec2 p) const {
  auto hits = RaycastAll(p);
  return hits.empty() ? nullptr : hits.front();
}

void EventSystem::PointerDown(int id, Vec2 pos) {
  // A second down with the same id first lifts the old press, so its handler still gets the
  // matching up event.
  if (pointers_.count(id)) PointerUp(id, pos);
  Press(id, pos, Raycast(pos));
}

void EventSystem::Press(int id, Vec2 pos, GameObject* hit) {
  Pointer& p = pointers_[id];
  p.data = {};
  p.data.pointerId = id;
  p.data.position = p.data.pressPosition = pos;
  p.data.hit = hit;
  GameObject* pressObj = HandlerObject<IPointerDownHandler>(p.data.hit);
  if (auto* h = FindHandler<IPointerDownHandler>(p.data.hit)) h->OnPointerDown(p.data);
  // The click handler's object takes the press only if nothing handles the down event. Where a
  // child handles down and only its parent handles clicks, the child holds the press and PointerUp
  // sends no click.
  if (!pressObj) pressObj = HandlerObject<IPointerClickHandler>(p.data.hit);
  p.press = pressObj;
  p.data.pointerPress = pressObj;
  // Looked up separately from the press, so a button inside a draggable list can take the press
  // while the list takes the drag.
  p.drag = HandlerObject<IDragHandler>(p.data.hit);
  p.data.pointerDrag = p.drag.get();
}

void EventSystem::PointerMove(int id, Vec2 pos) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  Pointer& p = it->second;
  p.data.delta = pos - p.data.position;
  p.data.position = pos;
  p.data.hit = Raycast(pos);
  GameObject* dragObj = p.drag.get();
  if (!dragObj) return;
  // Measured from the press position, so slow small moves add up to a drag. The same move then
  // sends both the begin event and the first drag event.
  if (!p.data.dragging && Vec2::Distance(pos, p.data.pressPosition) >= kDragThreshold) {
    p.data.dragging = true;
    p.clickEligible = false;  // a drag is never also a tap
    if (auto* h = FindHandler<IBeginDragHandler>(dragObj)) h->OnBeginDrag(p.data);
  }
  if (p.data.dragging) {
    if (GameObject* d = p.drag.get())
      if (auto* h = FindHandler<IDragHandler>(d)) h->OnDrag(p.data);
  }
}

void EventSystem::EndDrag(Pointer& p, bool drop) {
  if (!p.data.dragging) return;
  // The drop comes before the end event, and data.dragging is still true in both handlers.
  if (drop) {
    if (auto* h = FindHandler<IDropHandler>(p.data.hit)) h->OnDrop(p.data);
  }
  if (GameObject* d = p.drag.get())
    if (auto* h = FindHandler<IEndDragHandler>(d)) h->OnEndDrag(p.data);
  p.data.dragging = false;
}

void EventSystem::PointerUp(int id, Vec2 pos) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  // Copied and erased before any handler runs, so a handler may press the same id again or cancel
  // everything without touching this record. IsDragging no longer counts this pointer from here
  // on.
  Pointer p = it->second;
  pointers_.erase(it);
  p.data.delta = pos - p.data.position;
  p.data.position = pos;
  p.data.hit = Raycast(pos);
  if (GameObject* press = p.press.get()) {
    // The up event goes to the pressed object wherever the pointer is lifted; a click also needs
    // the release to lead to that same object.
    if (auto* h = FindHandler<IPointerUpHandler>(press)) h->OnPointerUp(p.data);
    GameObject* clickObj = HandlerObject<IPointerClickHandler>(p.data.hit);
    if (p.clickEligible && clickObj == p.press.get()) {
      if (auto* h = FindHandler<IPointerClickHandler>(clickObj)) h->OnPointerClick(p.data);
    }
  }
  EndDrag(p, true);
}

void EventSystem::CancelAll() {
  // Handlers run on a moved-out copy, so they may start new presses. Cancelling sends up and
  // end-drag events but no click or drop.
  auto all = std::move(pointers_);
  pointers_.clear();
  for (auto& [id, p] : all) {
    if (GameObject* press = p.press.get())
      if (auto* h = FindHandler<IPointerUpHandler>(press)) h->OnPointerUp(p.data);
    EndDrag(p, false);
  }
}

void EventSystem::Scroll(Vec2 pos, float amount) {
  PointerEventData data;
  data.position = pos;
  data.scrollDelta = amount;
  data.hit = Raycast(pos);
  if (auto* h = FindHandler<IScrollHandler>(data.hit)) h->OnScroll(data);
}

bool EventSystem::IsDragging(const GameObject* o) const {
  for (const auto& [id, p] : pointers_)
    if (p.data.dragging && p.drag.get() == o) return true;
  return false;
}

void EventSystem::Tap(Vec2 pos, int id) {
  PointerDown(id, pos);
  PointerUp(id, pos);
}

void EventSystem::TapOnHit(Vec2 pos, GameObject* hit, int id) {
  // A finger still down is lifted first, which runs handlers: what lay under the point may change.
  if (pointers_.count(id)) {
    Tap(pos, id);
    return;
  }
  // Uses the caller's hit in place of a raycast for the press; PointerUp still casts its own to
  // decide on the click.
  Press(id, pos, hit);
  PointerUp(id, pos);
}

void EventSystem::Drag(Vec2 from, Vec2 to, int id, int steps) {
  PointerDown(id, from);
  // With 4 steps from 0 to 100 the moves land on 25, 50, 75 and 100. With no steps this is only a
  // press at one point and a release at the other.
  for (int i = 1; i <= steps; ++i) PointerMove(id, Vec2::Lerp(from, to, float(i) / steps));
  PointerUp(id, to);
}

}  // namespace engine

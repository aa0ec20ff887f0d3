#pragma once
// Pointer input. The front end (or a test) reports pointer down, move and up with a pointer id; the
// event system finds the topmost raycast target and calls the handlers up its parent chain.
#include <map>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"

namespace engine {

class GameObject;
class Scene;

struct PointerEventData {
  int pointerId = 0;
  Vec2 position;
  Vec2 delta;
  Vec2 pressPosition;
  GameObject* pointerPress = nullptr;
  GameObject* pointerDrag = nullptr;
  GameObject* hit = nullptr;  // topmost raycast target under the pointer
  bool dragging = false;
  float scrollDelta = 0;
};

struct IPointerDownHandler {
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler {
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IBeginDragHandler {
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};
struct IDropHandler {
  virtual ~IDropHandler() = default;
  virtual void OnDrop(PointerEventData& e) = 0;
};
struct IScrollHandler {
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& e) = 0;
};

class EventSystem {
 public:
  static constexpr float kDragThreshold = 10;  // canvas units

  void PointerDown(int id, Vec2 canvasPosition);
  void PointerMove(int id, Vec2 canvasPosition);
  void PointerUp(int id, Vec2 canvasPosition);
  void Scroll(Vec2 canvasPosition, float amount);
  // Lifts every pointer without clicks or drops, e.g. when the window loses focus.
  void CancelAll();

  // Fingers (or the mouse button) currently down.
  int pointerCount() const { return static_cast<int>(pointers_.size()); }
  bool IsDragging(const GameObject* o) const;

  // Topmost object under a canvas point that takes hits, or nullptr.
  GameObject* Raycast(Vec2 canvasPosition) const;
  std::vector<GameObject*> RaycastAll(Vec2 canvasPosition) const;
  // Convenience for tests and bots: a tap (down and up) at a point.
  void Tap(Vec2 canvasPosition, int id = 0);
  // The same tap where Raycast(canvasPosition) has just found `hit`, with nothing run since: the
  // press does not look for it again.
  void TapOnHit(Vec2 canvasPosition, GameObject* hit, int id = 0);
  // Drags from one point to another in a few moves, as a finger would.
  void Drag(Vec2 from, Vec2 to, int id = 0, int steps = 5);

 private:
  struct Pointer {
    PointerEventData data;
    Ref<GameObject> press;
    Ref<GameObject> drag;
    bool clickEligible = true;
  };
  void Press(int id, Vec2 canvasPosition, GameObject* hit);
  void EndDrag(Pointer& p, bool drop);

  std::map<int, Pointer> pointers_;
};

// Centre of an object on the canvas, where a finger would touch it.
Vec2 CenterOf(const GameObject* o);

}  // namespace engine

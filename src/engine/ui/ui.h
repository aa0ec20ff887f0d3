#pragma once
// The UI components the game's screens are made of.
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/event_system.h"

namespace engine {

class GameObject;

// Something drawn that can take pointer hits.
class Graphic : public Behaviour {
 public:
  Color color = Color::White();
  bool raycastTarget = true;
};

class Image : public Graphic {
 public:
  enum class FillMethod { None, Horizontal, Vertical, Radial360 };
  std::string sprite;
  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1;
  bool fillClockwise = true;
  bool preserveAspect = false;
};

class Text : public Graphic {
 public:
  enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
  };
  Text() { raycastTarget = false; }  // labels let touches through to what lies beneath
  std::string text;
  int fontSize = 32;
  bool bold = false;
  Alignment alignment = Alignment::MiddleCenter;
  // "<color=#RRGGBB>" spans split into plain runs.
  struct Run {
    std::string text;
    Color color;
  };
  std::vector<Run> Runs() const;
};

// Fades and gates everything below it.
class CanvasGroup : public Behaviour {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

// Children outside this rectangle are neither drawn nor hit.
class RectMask : public Behaviour {};

class ClickEvent {
 public:
  ClickEvent() = default;
  // A copy keeps only the listeners bound to components; plain functions stay with the original.
  ClickEvent(const ClickEvent& o);
  ClickEvent& operator=(const ClickEvent& o);
  void AddListener(std::function<void()> fn) { listeners_.push_back({Ref<Object>(), {}, std::move(fn)}); }
  // A listener bound to a component: it follows the component into copies of a template.
  template <class T>
  void AddListener(T* target, void (T::*method)()) {
    listeners_.push_back({Ref<Object>(target), [method](Object* o) { (static_cast<T*>(o)->*method)(); }, {}});
  }
  void RemoveAllListeners() { listeners_.clear(); }
  void Invoke() const;

 private:
  struct Listener {
    Ref<Object> target;
    std::function<void(Object*)> bound;
    std::function<void()> plain;
  };
  std::vector<Listener> listeners_;
};

class Button : public Behaviour, public IPointerClickHandler {
 public:
  bool interactable = true;
  ClickEvent onClick;
  // A tap that pressed and released on this button.
  void Press();
  bool IsInteractable() const;
  void OnPointerClick(PointerEventData&) override { Press(); }
};

// Marks the button that closes its panel, so that Escape (or a phone's back key) presses it.
class CloseControl : public Component {};

class GridLayoutGroup : public Behaviour {
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
  int constraintCount = 4;  // columns
  bool centerHorizontally = true;
  // Places the active children in rows from the top left.
  void ApplyLayout();
  // Height the active children need, for scroll content.
  float PreferredHeight() const;
  void LateUpdate() override { ApplyLayout(); }
};

class ScrollRect : public Behaviour,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  void OnBeginDrag(PointerEventData&) override {}
  void OnDrag(PointerEventData& e) override { ScrollBy(e.delta); }
  void OnEndDrag(PointerEventData&) override {}
  void OnScroll(PointerEventData& e) override { ScrollBy({0, -e.scrollDelta * scrollSensitivity}); }
  float scrollSensitivity = 60;
  Ref<GameObject> content;
  bool horizontal = false;
  bool vertical = true;
  void ScrollBy(Vec2 canvasDelta);
  void Clamp();
};

// A value between two ends, set by pressing or dragging along the object's width.
class Slider : public Behaviour,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IBeginDragHandler,
               public IDragHandler,
               public IEndDragHandler {
 public:
  float minValue = 0, maxValue = 1;
  bool interactable = true;
  Ref<GameObject> fillRect;    // stretched from the left end to the value
  Ref<GameObject> handleRect;  // anchored at the value
  std::function<void(float)> onValueChanged;
  // The pointer let go: the value the player settled on, to keep.
  std::function<void(float)> onReleased;
  float value() const { return value_; }
  void SetValue(float v);
  float normalizedValue() const { return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0; }

  void OnPointerDown(PointerEventData& e) override { FollowPointer(e); }
  void OnPointerUp(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData&) override {}
  void OnDrag(PointerEventData& e) override { FollowPointer(e); }
  void OnEndDrag(PointerEventData&) override {}

 private:
  void FollowPointer(const PointerEventData& e);
  void PlaceParts();
  float value_ = 0;
};

// Whether pointer input may reach an object (canvas groups block or allow).
bool GroupBlocksRaycasts(const GameObject* o);
bool GroupInteractable(const GameObject* o);

}  // namespace engine

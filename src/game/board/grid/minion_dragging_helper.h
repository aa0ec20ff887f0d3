#pragma once
// A touch target behind a cell's tier badge: a drag that starts on the badge moves the cell's weapon.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/event_system.h"

class Cell;
class Minion;

class MinionDraggingHelper : public engine::Behaviour,
                             public engine::IBeginDragHandler,
                             public engine::IDragHandler,
                             public engine::IEndDragHandler {
 public:
  engine::Ref<Cell> cell;
  engine::Ref<Minion> minion;

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

 private:
  // The badge hides during a drag; the helper waits on the grid so the drag keeps reaching it.
  void MoveUnderGrid();
  void MoveBackUnderBadge();

  engine::Ref<engine::GameObject> badge_;
  engine::Vec2 restAnchorMin_, restAnchorMax_, restPosition_, restSize_;
  int restSiblingIndex_ = 0;
};

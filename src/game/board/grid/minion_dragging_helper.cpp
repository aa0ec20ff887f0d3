/*
 * Forwards a drag that starts on this touch target to the weapon in its cell, and moves the target
 * onto the grid while the drag lasts. The weapon found at the start is remembered, so move and end
 * events go to that one even if the cell's content changes meanwhile.
 */
#include "game/board/grid/minion_dragging_helper.h"

#include "engine/game_object.h"
#include "game/board/grid/cell.h"
#include "game/board/grid/minion.h"

void MinionDraggingHelper::OnBeginDrag(engine::PointerEventData& eventData) {
  Cell* c = cell.get();
  engine::GameObject* item = c ? c->Item() : nullptr;
  Minion* m = item ? item->GetComponent<Minion>() : nullptr;
  if (!m || !m->CanDrag) return;
  minion = m;
  m->OnBeginDrag(eventData);
  // The weapon may refuse the drag, for example when a second finger is down; the target then
  // stays where it is.
  if (m->IsDragging()) MoveUnderGrid();
}

void MinionDraggingHelper::OnDrag(engine::PointerEventData& eventData) {
  if (minion) minion->OnDrag(eventData);
}

void MinionDraggingHelper::OnEndDrag(engine::PointerEventData& eventData) {
  if (minion) minion->OnEndDrag(eventData);
  minion = nullptr;
  MoveBackUnderBadge();
}

void MinionDraggingHelper::MoveUnderGrid() {
  engine::GameObject* self = gameObject();
  engine::GameObject* grid = cell ? cell->gameObject()->parent() : nullptr;
  // A set badge_ means the target has already moved, and saving again would overwrite its resting
  // values.
  if (!grid || badge_) return;
  badge_ = self->parent();
  const engine::RectTransform& t = transform();
  restAnchorMin_ = t.anchorMin;
  restAnchorMax_ = t.anchorMax;
  restPosition_ = t.anchoredPosition;
  restSize_ = t.sizeDelta;
  restSiblingIndex_ = self->GetSiblingIndex();
  const engine::Vec2 world = transform().position();
  self->SetParent(grid);
  // The new parent changes what the anchored position refers to, so the world position is put
  // back.
  transform().SetPosition(world);
}

void MinionDraggingHelper::MoveBackUnderBadge() {
  engine::GameObject* badge = badge_.get();
  if (!badge) return;
  gameObject()->SetParent(badge);
  gameObject()->SetSiblingIndex(restSiblingIndex_);
  engine::RectTransform& t = transform();
  t.SetAnchors(restAnchorMin_, restAnchorMax_);
  t.anchoredPosition = restPosition_;
  t.sizeDelta = restSize_;
  badge_ = nullptr;
}

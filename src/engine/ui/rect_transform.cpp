/*
 * Turns anchors, pivot, offset and scale into rectangles in canvas units, with y growing upwards.
 * LocalRect places an object inside its parent's unscaled rectangle; WorldRect recurses up to the
 * root and corrects each level for the parents' scale, and DrawRect then applies the full scale
 * about the object's own pivot. Nothing is cached, so a query walks the parent chain again unless
 * the caller passes in the parent's rectangle and scale. Rotation is summed separately and does
 * not enter the rectangles.
 */
#include "engine/ui/rect_transform.h"

#include "engine/game_object.h"

namespace engine {

void RectTransform::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {0, 0};
  anchoredPosition = {0, 0};
}

Rect RectTransform::LocalRect(const Rect& parentRect) const {
  Vec2 aMin{parentRect.x + anchorMin.x * parentRect.width, parentRect.y + anchorMin.y * parentRect.height};
  Vec2 aMax{parentRect.x + anchorMax.x * parentRect.width, parentRect.y + anchorMax.y * parentRect.height};
  // sizeDelta is the size itself when both anchors meet, and an addition to the anchored span when
  // they are apart: anchors 0 and 1 in a parent 720 wide with sizeDelta.x of -40 give 680.
  Vec2 size{aMax.x - aMin.x + sizeDelta.x, aMax.y - aMin.y + sizeDelta.y};
  Vec2 ref{Lerp(aMin.x, aMax.x, pivot.x), Lerp(aMin.y, aMax.y, pivot.y)};
  Vec2 pivotPos = ref + anchoredPosition;
  return {pivotPos.x - pivot.x * size.x, pivotPos.y - pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::ParentWorldRect() const {
  const GameObject* parent = owner_ ? owner_->parent() : nullptr;
  if (!parent) return {0, 0, canvasWidth_, kCanvasHeight};
  return parent->transform().WorldRect();
}

Vec2 RectTransform::WorldScale() const {
  Vec2 s = localScale;
  for (const GameObject* o = owner_ ? owner_->parent() : nullptr; o; o = o->parent())
    s = s.Scale(o->transform().localScale);
  return s;
}

float RectTransform::WorldRotation() const {
  float r = localRotation;
  for (const GameObject* o = owner_ ? owner_->parent() : nullptr; o; o = o->parent()) r += o->transform().localRotation;
  return r;
}

// A child's rectangle is laid out in its parent's unscaled rectangle, then the parent's scale is
// applied about the parent's pivot, so a scaled-up panel carries its children with it.
Rect RectTransform::WorldRect() const {
  const GameObject* parent = owner_ ? owner_->parent() : nullptr;
  if (!parent) return LocalRect({0, 0, canvasWidth_, kCanvasHeight});
  return WorldRectIn(parent->transform().WorldRect());
}

Rect RectTransform::WorldRectIn(const Rect& parentRect) const {
  const GameObject* parent = owner_ ? owner_->parent() : nullptr;
  if (!parent) return LocalRect({0, 0, canvasWidth_, kCanvasHeight});
  return WorldRectIn(parentRect, parent->transform().WorldScale());
}

Rect RectTransform::WorldRectIn(const Rect& parentRect, Vec2 pScale) const {
  const GameObject* parent = owner_ ? owner_->parent() : nullptr;
  if (!parent) return LocalRect({0, 0, canvasWidth_, kCanvasHeight});
  const RectTransform& pt = parent->transform();
  Rect local = LocalRect(parentRect);
  if (pScale == Vec2{1, 1}) return local;
  Vec2 pPivot{parentRect.x + pt.pivot.x * parentRect.width, parentRect.y + pt.pivot.y * parentRect.height};
  Vec2 myPivot{local.x + pivot.x * local.width, local.y + pivot.y * local.height};
  // Only the pivot is moved; width and height stay unscaled because DrawRectOf applies the scale
  // later. With the parent's pivot at x 360, this one at 460 and a scale of 2, the pivot lands at
  // 560.
  Vec2 moved = pPivot + (myPivot - pPivot).Scale(pScale);
  return {moved.x - pivot.x * local.width, moved.y - pivot.y * local.height, local.width, local.height};
}

Rect RectTransform::DrawRect() const { return DrawRectOf(WorldRect()); }

Rect RectTransform::DrawRectOf(const Rect& worldRect) const { return DrawRectOf(worldRect, WorldScale()); }

Rect RectTransform::DrawRectOf(const Rect& worldRect, Vec2 s) const {
  const Rect& r = worldRect;
  Vec2 p{r.x + pivot.x * r.width, r.y + pivot.y * r.height};
  float w = r.width * s.x, h = r.height * s.y;
  return {p.x - pivot.x * w, p.y - pivot.y * h, w, h};
}

Vec2 RectTransform::position() const {
  Rect r = WorldRect();
  return {r.x + pivot.x * r.width, r.y + pivot.y * r.height};
}

void RectTransform::SetPosition(Vec2 world) {
  Vec2 delta = world - position();
  const GameObject* parent = owner_ ? owner_->parent() : nullptr;
  Vec2 pScale = parent ? parent->transform().WorldScale() : Vec2{1, 1};
  // The offset is laid out before the parents' scale, so a canvas move is divided by it: 50 units
  // under a scale of 2 add 25. An axis scaled to zero is left undivided.
  if (pScale.x != 0) delta.x /= pScale.x;
  if (pScale.y != 0) delta.y /= pScale.y;
  anchoredPosition += delta;
}

}  // namespace engine

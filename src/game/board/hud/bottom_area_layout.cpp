/*
 * Lays out the slotted children of the bottom area again on each frame, so added, hidden or
 * resized elements and a banner that comes or goes need no notification. Arrange first settles the
 * height of the row from the tallest element and the banner, then moves two cursors inward, `left`
 * and `right`, past the elements of each edge. What remains between the cursors is shared equally
 * among the filling elements, which is why they must be placed last. The scratch list row_ is
 * refilled for each of the three passes.
 */
#include "game/board/hud/bottom_area_layout.h"

#include <algorithm>
#include <vector>

#include "engine/game_object.h"

namespace {

using Placed = BottomAreaLayout::Placed;

// The active slotted children on one side, by order from the edge, ties in child order; `out` is
// reused from frame to frame so a frame allocates nothing.
void Elements(engine::GameObject* area, BottomAreaSlot::Side side, std::vector<Placed>& out) {
  out.clear();
  for (int i = 0; i < area->childCount(); ++i) {
    engine::GameObject* child = area->GetChild(i);
    auto* slot = child->GetComponent<BottomAreaSlot>();
    if (!slot || !child->activeSelf() || slot->side != side) continue;
    // upper_bound lands behind entries of equal order, which keeps ties in child order. Orders 2,
    // 1, 1 met in that sequence end as 1, 1, 2, with the two ones as they were met.
    auto after = std::upper_bound(out.begin(), out.end(), slot->order,
                                  [](int order, const Placed& p) { return order < p.slot->order; });
    out.insert(after, {child, slot});
  }
}

// Anchors to the bottom-left corner and pivots on the centre, so the coordinates are those of the
// element's middle whatever anchors it was built with. The width is written for filling elements
// only, and is held at zero when the edges leave no room.
void Place(engine::GameObject* o, float centreX, float centreY, float width, bool setWidth) {
  engine::RectTransform& t = o->transform();
  t.SetAnchor({0, 0});
  t.pivot = {0.5f, 0.5f};
  t.anchoredPosition = {centreX, centreY};
  if (setWidth) t.sizeDelta.x = std::max(width, 0.f);
}

float TallestHeight(engine::GameObject* area) {
  float tallest = 0;
  for (int i = 0; i < area->childCount(); ++i) {
    engine::GameObject* child = area->GetChild(i);
    if (child->activeSelf() && child->GetComponent<BottomAreaSlot>())
      tallest = std::max(tallest, child->transform().sizeDelta.y);
  }
  return tallest;
}

}  // namespace

BottomAreaSlot* AddBottomSlot(engine::GameObject* element, BottomAreaSlot::Side side, int order, float width) {
  auto* slot = element->AddComponent<BottomAreaSlot>();
  slot->side = side;
  slot->order = order;
  slot->width = width;
  return slot;
}

// Returns 0 for no banner, a hidden one or one in the upper half of the screen; Arrange takes 0 to
// mean that the row may stay at its usual height.
float BottomAreaLayout::BannerTop() const {
  engine::GameObject* parent = bannerParent.get();
  engine::GameObject* banner = parent ? parent->Find(kBannerName) : nullptr;
  if (!banner || !banner->activeInHierarchy()) return 0;
  const engine::Rect r = banner->transform().WorldRect();
  // A strip at the top of the screen leaves the bottom row alone.
  if (r.y > engine::RectTransform::kCanvasHeight / 2) return 0;
  return r.y + r.height;
}

void BottomAreaLayout::Arrange() {
  engine::GameObject* area = gameObject();
  const engine::Rect rect = area->transform().WorldRect();
  const float half = TallestHeight(area) / 2;
  float centreY = kRowCentre;
  // The banner's top is a world coordinate and centreY is relative to the area, hence the
  // subtraction of rect.y. With the area at 0, a banner top of 100 and a tallest element of 120,
  // the centre is 100 + 8 + 60 = 168 instead of 90.
  if (const float bannerTop = BannerTop(); bannerTop > 0)
    centreY = std::max(centreY, bannerTop + kBannerGap + half - rect.y);

  float left = kMargin;
  Elements(area, BottomAreaSlot::Side::Left, row_);
  // The cursor advances by the slot's declared width, not by the element's real size, so the two
  // should agree.
  for (const Placed& e : row_) {
    Place(e.object, left + e.slot->width / 2, centreY, e.slot->width, false);
    left += e.slot->width + kSpacing;
  }
  float right = rect.width - kMargin;
  Elements(area, BottomAreaSlot::Side::Right, row_);
  for (const Placed& e : row_) {
    Place(e.object, right - e.slot->width / 2, centreY, e.slot->width, false);
    right -= e.slot->width + kSpacing;
  }
  Elements(area, BottomAreaSlot::Side::Fill, row_);
  // Also protects the next line: with no elements, size() - 1 would wrap round and the division
  // would be by zero.
  if (row_.empty()) return;
  // In an area 1080 wide, a left element of 200 moves `left` to 232 and a right one of 130 moves
  // `right` to 918. One filling element then gets 686; two get (686 - 14) / 2 = 336 each.
  const float share = (right - left - kSpacing * static_cast<float>(row_.size() - 1)) / static_cast<float>(row_.size());
  for (const Placed& e : row_) {
    Place(e.object, left + share / 2, centreY, share, true);
    left += share + kSpacing;
  }
}

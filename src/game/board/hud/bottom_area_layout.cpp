#include "game/board/hud/bottom_area_layout.h"

#include <algorithm>
#include <vector>

#include "engine/game_object.h"

namespace {

struct Placed {
  engine::GameObject* object;
  BottomAreaSlot* slot;
};

std::vector<Placed> Elements(engine::GameObject* area, BottomAreaSlot::Side side) {
  std::vector<Placed> out;
  for (int i = 0; i < area->childCount(); ++i) {
    engine::GameObject* child = area->GetChild(i);
    auto* slot = child->GetComponent<BottomAreaSlot>();
    if (slot && child->activeSelf() && slot->side == side) out.push_back({child, slot});
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const Placed& a, const Placed& b) { return a.slot->order < b.slot->order; });
  return out;
}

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
  if (const float bannerTop = BannerTop(); bannerTop > 0)
    centreY = std::max(centreY, bannerTop + kBannerGap + half - rect.y);

  float left = kMargin;
  for (const Placed& e : Elements(area, BottomAreaSlot::Side::Left)) {
    Place(e.object, left + e.slot->width / 2, centreY, e.slot->width, false);
    left += e.slot->width + kSpacing;
  }
  float right = rect.width - kMargin;
  for (const Placed& e : Elements(area, BottomAreaSlot::Side::Right)) {
    Place(e.object, right - e.slot->width / 2, centreY, e.slot->width, false);
    right -= e.slot->width + kSpacing;
  }
  const std::vector<Placed> fill = Elements(area, BottomAreaSlot::Side::Fill);
  if (fill.empty()) return;
  const float share = (right - left - kSpacing * static_cast<float>(fill.size() - 1)) / static_cast<float>(fill.size());
  for (const Placed& e : fill) {
    Place(e.object, left + share / 2, centreY, share, true);
    left += share + kSpacing;
  }
}

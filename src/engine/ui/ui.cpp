/*
 * Gives the UI components their behaviour: colour tags split into runs, click listeners, grid
 * layout, scroll limits and the slider. Buttons and sliders ask GroupInteractable before they act
 * on the pointer, and it searches the parents for a canvas group that forbids it. Layout,
 * scrolling and the slider work by writing the anchors and offsets of other objects' transforms,
 * so the effect shows when those rectangles are next computed.
 */
#include "engine/ui/ui.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/game_object.h"

namespace engine {

std::vector<Text::Run> Text::Runs() const {
  std::vector<Run> runs;
  // The bottom entry is the label's own colour and is not popped, so a stray closing tag is
  // harmless and stack.back() is valid at each flush.
  std::vector<Color> stack{color};
  size_t i = 0;
  std::string current;
  auto flush = [&] {
    if (!current.empty()) runs.push_back({current, stack.back()});
    current.clear();
  };
  while (i < text.size()) {
    if (text.compare(i, 8, "<color=#") == 0) {
      size_t close = text.find('>', i);
      std::string hex = close == std::string::npos ? "" : text.substr(i + 8, close - i - 8);
      // Anything but 6 or 8 characters falls through and stays in the text literally. This also
      // covers a tag with no '>', where hex is empty, so close + 1 is not computed from npos.
      if (hex.size() == 6 || hex.size() == 8) {
        unsigned long v = std::strtoul(hex.c_str(), nullptr, 16);
        Color c;
        if (hex.size() == 8) {
          // Eight digits carry their own alpha, multiplied by the label's: a last pair of 80 is
          // 128 / 255, about 0.5, which a label alpha of 0.5 brings to 0.25.
          c = {((v >> 24) & 255) / 255.f, ((v >> 16) & 255) / 255.f, ((v >> 8) & 255) / 255.f,
               (v & 255) / 255.f * color.a};
        } else {
          c = {((v >> 16) & 255) / 255.f, ((v >> 8) & 255) / 255.f, (v & 255) / 255.f, color.a};
        }
        flush();
        stack.push_back(c);
        i = close + 1;
        continue;
      }
    }
    if (text.compare(i, 8, "</color>") == 0) {
      flush();
      if (stack.size() > 1) stack.pop_back();
      i += 8;
      continue;
    }
    current += text[i++];
  }
  flush();
  return runs;
}

ClickEvent::ClickEvent(const ClickEvent& o) {
  for (const auto& l : o.listeners_)
    if (l.bound) listeners_.push_back(l);
}

ClickEvent& ClickEvent::operator=(const ClickEvent& o) {
  // Without this test, assigning an event to itself would clear the list before copying it.
  if (this != &o) {
    listeners_.clear();
    for (const auto& l : o.listeners_)
      if (l.bound) listeners_.push_back(l);
  }
  return *this;
}

void ClickEvent::Invoke() const {
  // Copy: a listener may change the list.
  auto listeners = listeners_;
  for (const auto& l : listeners) {
    if (l.plain)
      l.plain();
    else if (Object* o = l.target.get())
      l.bound(o);
  }
}

bool Button::IsInteractable() const { return interactable && isActiveAndEnabled() && GroupInteractable(gameObject()); }

void Button::Press() {
  if (IsInteractable()) onClick.Invoke();
}

void GridLayoutGroup::ApplyLayout() {
  GameObject* go = gameObject();
  const int columns = std::max(1, constraintCount);
  int count = 0;
  for (int i = 0; i < go->childCount(); ++i)
    if (go->GetChild(i)->activeSelf()) ++count;
  const float width = transform().WorldRect().width;
  // Fewer items than columns are centred as the short row they form. In a longer grid an
  // incomplete last row still starts at the left column.
  const int usedColumns = std::min(columns, std::max(1, count));
  float rowWidth = usedColumns * cellSize.x + (usedColumns - 1) * spacing.x;
  float startX = paddingLeft;
  if (centerHorizontally) startX = paddingLeft + (width - paddingLeft - paddingRight - rowWidth) / 2;
  int placed = 0;
  for (int i = 0; i < go->childCount(); ++i) {
    GameObject* item = go->GetChild(i);
    if (!item->activeSelf()) continue;
    const int col = placed % columns, row = placed / columns;
    ++placed;
    RectTransform& t = item->transform();
    // Anchoring to the parent's top left makes offsets downwards negative: with cells 100 high,
    // spacing 10 and no padding, the second row's centre is at -160.
    t.anchorMin = t.anchorMax = {0, 1};
    t.pivot = {0.5f, 0.5f};
    t.sizeDelta = cellSize;
    t.anchoredPosition = {startX + col * (cellSize.x + spacing.x) + cellSize.x / 2,
                          -(paddingTop + row * (cellSize.y + spacing.y) + cellSize.y / 2)};
  }
}

float GridLayoutGroup::PreferredHeight() const {
  int count = 0;
  for (int i = 0; i < gameObject()->childCount(); ++i)
    if (gameObject()->GetChild(i)->activeSelf()) ++count;
  // Rounds up, so 9 items in 4 columns need (9 + 3) / 4 = 3 rows. With no active children only the
  // padding remains.
  int rows = (count + std::max(1, constraintCount) - 1) / std::max(1, constraintCount);
  return paddingTop + paddingBottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
}

// Content hangs from the top of the viewport (this object); scrolling moves it up.
void ScrollRect::Clamp() {
  GameObject* c = content.get();
  if (!c) return;
  RectTransform& t = c->transform();
  float overflowY = std::max(0.f, t.WorldRect().height - transform().WorldRect().height);
  float overflowX = std::max(0.f, t.WorldRect().width - transform().WorldRect().width);
  // Content 1500 high in a viewport of 1000 may move between 0 and 500. Content that fits has no
  // overflow and is held at 0.
  t.anchoredPosition.y = std::clamp(t.anchoredPosition.y, 0.f, overflowY);
  t.anchoredPosition.x = std::clamp(t.anchoredPosition.x, -overflowX, 0.f);
}

void ScrollRect::ScrollBy(Vec2 delta) {
  GameObject* c = content.get();
  if (!c) return;
  if (vertical) c->transform().anchoredPosition.y += delta.y;
  if (horizontal) c->transform().anchoredPosition.x += delta.x;
  Clamp();
}

void Slider::SetValue(float v) {
  // minValue must not exceed maxValue, as std::clamp requires. The parts are placed even when the
  // value is unchanged, so they follow a changed range, but the callback runs only on a real
  // change.
  float clamped = std::clamp(v, minValue, maxValue);
  bool changed = clamped != value_;
  value_ = clamped;
  PlaceParts();
  if (changed && onValueChanged) onValueChanged(value_);
}

void Slider::PlaceParts() {
  if (GameObject* f = fillRect.get()) {
    f->transform().anchorMin = {0, f->transform().anchorMin.y};
    f->transform().anchorMax = {normalizedValue(), f->transform().anchorMax.y};
  }
  if (GameObject* h = handleRect.get()) {
    h->transform().anchorMin = {normalizedValue(), h->transform().anchorMin.y};
    h->transform().anchorMax = {normalizedValue(), h->transform().anchorMax.y};
  }
}

void Slider::FollowPointer(const PointerEventData& e) {
  if (!interactable || !GroupInteractable(gameObject())) return;
  // The drawn rectangle includes scale, as the pointer's canvas position does. On a slider drawn
  // from x 200 to 600 with a range of 0 to 10, a press at 300 gives 0.25 and so 2.5; drags past
  // the ends stay at the ends.
  const Rect r = transform().DrawRect();
  if (r.width <= 0) return;
  SetValue(minValue + Clamp01((e.position.x - r.x) / r.width) * (maxValue - minValue));
}

void Slider::OnPointerUp(PointerEventData&) {
  if (interactable && GroupInteractable(gameObject()) && onReleased) onReleased(value_);
}

// A disabled group is passed over, and one blocking group at any level is enough to refuse.
bool GroupBlocksRaycasts(const GameObject* o) {
  for (; o; o = o->parent())
    if (auto* g = o->GetComponent<CanvasGroup>(); g && g->enabled() && !g->blocksRaycasts) return false;
  return true;
}

bool GroupInteractable(const GameObject* o) {
  for (; o; o = o->parent())
    if (auto* g = o->GetComponent<CanvasGroup>(); g && g->enabled() && !g->interactable) return false;
  return true;
}

}  // namespace engine

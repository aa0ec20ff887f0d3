/*
 * Walks the scene tree backwards, last root and last child first, and lets the first object that
 * gives a verdict decide. SearchFromTop either presses a close control, reports that something
 * blocks the way, or lets the search go on to what lies beneath.
 */
#include "desktop/panel_closer.h"

#include <cmath>

#include "engine/ui/rect_transform.h"
#include "game/ui/must_answer.h"

namespace desktop {

namespace {

constexpr float kFullScreenShare = 0.9f;  // of the canvas area, for a panel to count as modal

enum class Search { NotFound, Pressed, Blocked };

engine::Button* MarkedButton(const engine::GameObject& o) {
  if (!o.GetComponent<engine::CloseControl>()) return nullptr;
  auto* button = o.GetComponent<engine::Button>();
  return button && button->IsInteractable() ? button : nullptr;
}

bool BlocksScreen(const engine::GameObject& o) {
  const auto* image = o.GetComponent<engine::Image>();
  if (!image || !image->enabled() || !image->raycastTarget || !engine::GroupBlocksRaycasts(&o)) return false;
  const engine::Rect r = o.transform().DrawRect();
  const float canvas = engine::RectTransform::CanvasWidth() * engine::RectTransform::kCanvasHeight;
  // On a 720 x 1280 canvas of 921600 units the image must cover at least 829440; abs lets a
  // rectangle with one negative side count by its size.
  return std::abs(r.width * r.height) >= kFullScreenShare * canvas;
}

// In reverse drawing order: what is drawn last (on top) is met first.
Search SearchFromTop(const engine::GameObject& o) {
  if (!o.activeInHierarchy()) return Search::NotFound;
  // Tested before the children, so a close control inside such a panel is not pressed either.
  if (ui::MustBeAnswered(o.name())) return Search::Blocked;
  for (int i = o.childCount() - 1; i >= 0; --i)
    if (const Search found = SearchFromTop(*o.GetChild(i)); found != Search::NotFound) return found;
  // The object itself comes after its children because they are drawn over it.
  if (engine::Button* close = MarkedButton(o)) {
    close->Press();
    return Search::Pressed;
  }
  return BlocksScreen(o) ? Search::Blocked : Search::NotFound;
}

}  // namespace

// Only looks and presses nothing; unlike SearchFromTop it is not stopped by blocking images or
// panels that must be answered.
engine::Button* FindCloseButton(const engine::GameObject& root) {
  if (!root.activeInHierarchy()) return nullptr;
  for (int i = root.childCount() - 1; i >= 0; --i)
    if (engine::Button* b = FindCloseButton(*root.GetChild(i))) return b;
  return MarkedButton(root);
}

bool CloseTopPanel(engine::Scene& scene) {
  for (int i = scene.rootCount() - 1; i >= 0; --i) {
    const Search found = SearchFromTop(*scene.roots()[i]);
    if (found != Search::NotFound) return found == Search::Pressed;
  }
  return false;
}

}  // namespace desktop

/*
 * Puts a short-lived copy of a marker template over a given object; the template itself is not
 * changed, so several copies can be on screen at once.
 */
#include "game/progression/upgrades/xcoin_marker.h"

#include "engine/engine.h"
#include "engine/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"

namespace Upgrades {

namespace {
constexpr engine::Vec2 kAboveCell{50, 75};
}  // namespace

void XCoinMarker::Show(engine::GameObject* place, float scale, bool fly) const {
  if (!markerTemplate || !place) return;
  engine::GameObject* copy = engine::Instantiate(*markerTemplate, place);
  copy->SetActive(true);
  copy->transform().anchoredPosition = kAboveCell;
  copy->transform().localScale = {scale, scale};
  if (engine::Text* text = copy->GetComponentInChildren<engine::Text>()) text->text = "1";
  // The flight takes exactly as long as the copy lives, so the copy vanishes on arrival.
  if (fly && counter) engine::DOMove(copy, counter->transform().position(), kSeconds);
  engine::Destroy(copy, kSeconds);
}

}  // namespace Upgrades

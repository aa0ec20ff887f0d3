/*
 * Builds one countdown bar in the strip above the bottom edge and returns its parts; it starts
 * empty, and the caller drives the fill and the text.
 */
#include "game/ui/countdown_bar.h"

#include "game/ui/ui_kit.h"

namespace {
constexpr float kRowY = 340;  // from the bottom edge
constexpr float kLeftX = 138;
constexpr float kSlotStep = 240;
constexpr ui::Vec2 kBarSize{230, 34};
}  // namespace

CountdownBar BuildCountdownBar(SceneRoots& roots, std::string name, CountdownSlot slot, engine::Color fillColor) {
  // Left is slot 0 at x = 138, Right is slot 1 at 378. The step of 240 leaves 10 units between
  // bars 230 wide.
  const float x = kLeftX + kSlotStep * static_cast<float>(slot);
  engine::GameObject* bar = ui::ImageNode(roots.hud, std::move(name), "bar_bg", ui::kBottomLeft, {x, kRowY}, kBarSize);
  ui::NoHits(bar);
  auto* fill = ui::ImageNode(bar, "Fill", "bar_fill", ui::kCenter, {0, 0}, {kBarSize.x - 8, kBarSize.y - 8}, fillColor)
                   ->GetComponent<engine::Image>();
  ui::NoHits(fill);
  fill->fillMethod = engine::Image::FillMethod::Horizontal;
  fill->fillAmount = 0;
  auto* text = ui::TextNode(bar, "TimerText", "", ui::kCenter, {0, 0}, kBarSize, 18)->GetComponent<engine::Text>();
  return {bar, fill, text};
}

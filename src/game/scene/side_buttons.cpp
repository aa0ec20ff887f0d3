/*
 * Places a feature's button by slot number in a shared row, which the first call creates and later
 * calls find by name; the button starts hidden, so its feature has to activate it.
 */
#include "game/scene/side_buttons.h"

#include "game/scene/ui_kit.h"

namespace {
// A row in the band between the counters and the board, from the left edge.
constexpr float kRowY = -185;
constexpr float kFirstSlotX = 55;
constexpr float kSlotStep = 100;
constexpr ui::Vec2 kButtonSize{84, 84};

engine::GameObject* Row(SceneRoots& roots) {
  if (engine::GameObject* row = roots.hud->Find("FeatureButtons")) return row;
  return ui::Fill(roots.hud, "FeatureButtons");
}
}  // namespace

engine::Button* SideButton(SceneRoots& roots, std::string name, std::string icon, SideSlot slot) {
  // Slots 0 and 4 land at x 55 and 455. With a step of 100 and a width of 84, neighbours stay 16
  // apart.
  const float x = kFirstSlotX + kSlotStep * static_cast<float>(slot);
  engine::Button* button =
      ui::ButtonNode(Row(roots), std::move(name), "button_round", "", ui::kTopLeft, {x, kRowY}, kButtonSize);
  ui::ImageNode(button->gameObject(), "Icon", std::move(icon), ui::kCenter, {0, 4}, {60, 60})
      ->GetComponent<engine::Image>()
      ->raycastTarget = false;
  ui::TextNode(button->gameObject(), "Caption", "", ui::kBottom, {0, -8}, {110, 30}, 20);
  button->gameObject()->SetActive(false);
  return button;
}

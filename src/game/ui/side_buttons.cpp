#include "game/ui/side_buttons.h"

#include "game/ui/ui_kit.h"

namespace {
// A row in the band between the counters and the board, from the left edge.
constexpr float kRowY = -185;
// Seven slots fit left of the settings button.
constexpr float kFirstSlotX = 45;
constexpr float kSlotStep = 72;

engine::GameObject* Row(SceneRoots& roots) {
  if (engine::GameObject* row = roots.hud->Find("FeatureButtons")) return row;
  return ui::Fill(roots.hud, "FeatureButtons");
}
}  // namespace

engine::Button* SideButton(SceneRoots& roots, std::string name, std::string icon, SideSlot slot) {
  const float x = kFirstSlotX + kSlotStep * static_cast<float>(slot);
  engine::Button* button =
      ui::ButtonNode(Row(roots), std::move(name), "button_round", "", ui::kTopLeft, {x, kRowY}, kSideButtonSize);
  ui::NoHits(ui::ImageNode(button->gameObject(), "Icon", std::move(icon), ui::kCenter, {0, 3}, {46, 46}));
  ui::TextNode(button->gameObject(), "Caption", "", ui::kBottom, {0, -6}, {76, 24}, 15);
  button->gameObject()->SetActive(false);
  return button;
}

engine::Vec2 SideSlotPosition(SideSlot slot) { return {kFirstSlotX + kSlotStep * static_cast<float>(slot), kRowY}; }

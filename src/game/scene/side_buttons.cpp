#include "game/scene/side_buttons.h"

#include "game/scene/ui_kit.h"

namespace {
constexpr float kFirstSlotY = -250;
constexpr float kSlotStep = 130;
constexpr ui::Vec2 kButtonSize{104, 104};

engine::GameObject* Column(SceneRoots& roots) {
  if (engine::GameObject* column = roots.hud->Find("SideButtons")) return column;
  return ui::Fill(roots.hud, "SideButtons");
}
}  // namespace

engine::Button* SideButton(SceneRoots& roots, std::string name, std::string icon, SideSlot slot) {
  const float y = kFirstSlotY - kSlotStep * static_cast<float>(slot);
  engine::Button* button =
      ui::ButtonNode(Column(roots), std::move(name), "button_round", "", ui::kTopLeft, {70, y}, kButtonSize);
  ui::ImageNode(button->gameObject(), "Icon", std::move(icon), ui::kCenter, {0, 4}, {72, 72})
      ->GetComponent<engine::Image>()
      ->raycastTarget = false;
  ui::TextNode(button->gameObject(), "Caption", "", ui::kBottom, {0, -6}, {150, 34}, 22);
  button->gameObject()->SetActive(false);
  return button;
}

#include "game/scene/hud_view.h"

#include "game/board/hud/ui_manager.h"
#include "game/board/state/game_manager.h"
#include "game/scene/ui_kit.h"

using engine::Color;

namespace {
// A counter: an icon and an amount on a dark plate.
engine::GameObject* Counter(engine::GameObject* parent, const char* name, const char* textName, const char* icon,
                            ui::Vec2 anchor, ui::Vec2 position, engine::Text** text) {
  engine::GameObject* plate = ui::ImageNode(parent, name, "bar_bg", anchor, position, {300, 70}, Color{0, 0, 0, 0.55f});
  ui::ImageNode(plate, "Icon", icon, {0, 0.5f}, {35, 0}, {64, 64});
  engine::GameObject* label = ui::TextNode(plate, textName, "0", {0, 0.5f}, {175, 0}, {220, 64}, 36);
  *text = label->GetComponent<engine::Text>();
  return plate;
}
}  // namespace

void BuildHud(SceneRoots& roots) {
  roots.managers->scene()->CreateObject("GameManager", roots.managers)->AddComponent<GameManager>();
  auto* uiManager = roots.scene.CreateObject("UIManager", roots.managers)->AddComponent<UIManager>();

  engine::GameObject* top = ui::Node(roots.hud, "TopBar", ui::kTop, {0, -60}, {720, 120});
  engine::Text* coins = nullptr;
  engine::Text* gems = nullptr;
  uiManager->TotalCoinsGO = Counter(top, "TotalCoinsGO", "TotalCoinsText", "coin", {0, 0.5f}, {175, 0}, &coins);
  uiManager->TotalGemsGO = Counter(top, "TotalGemsGO", "TotalGemsText", "xcoin", {1, 0.5f}, {-175, 0}, &gems);
  uiManager->TotalCoinsText = coins;
  uiManager->TotalGemsText = gems;
}

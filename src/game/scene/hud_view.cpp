/*
 * Creates the state managers and the fixed parts of the HUD: the top bar with its two counters and
 * statistics, and the area along the bottom edge. Objects are built first and their components
 * then handed to UIManager and HudStats, which hold the references. The layers in the roots must
 * exist before BuildHud runs, because nodes are parented to them and UIManager keeps two of them.
 */
#include "game/scene/hud_view.h"

#include "game/board/hud/bottom_area_layout.h"
#include "game/board/hud/hud_stats.h"
#include "game/board/hud/ui_manager.h"
#include "game/board/state/game_manager.h"
#include "game/board/state/game_speed.h"
#include "game/ui/ui_kit.h"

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
// Just under the counters, above the band of feature buttons: the income per second, and the
// discovery count beside the next tier's silhouette.
void BuildStats(SceneRoots& roots, engine::GameObject* top) {
  auto* stats = roots.scene.CreateObject("HudStats", roots.managers)->AddComponent<HudStats>();
  engine::GameObject* income =
      ui::TextNode(top, "IncomeText", "", {0, 0.5f}, {40, -52}, {220, 30}, 24, Color::Rgb(255, 214, 64));
  // With the pivot on its left edge the label starts 40 units in from the bar's side, however long
  // the amount grows.
  income->transform().pivot = {0, 0.5f};
  stats->IncomeText = income->GetComponent<engine::Text>();
  stats->IncomeText->alignment = engine::Text::Alignment::MiddleLeft;
  engine::GameObject* discovery =
      ui::ImageNode(top, "Discovery", "bar_bg", ui::kCenter, {0, -58}, {190, 40}, Color{0, 0, 0, 0.45f});
  ui::NoHits(discovery);
  // The black tint turns whatever sprite is set here into a silhouette, so the next tier's shape
  // shows but not its colours.
  engine::GameObject* next =
      ui::ImageNode(discovery, "NextTierImage", "weapon_1", {0, 0.5f}, {38, 0}, {60, 44}, Color{0, 0, 0, 0.8f});
  ui::NoHits(next);
  // Sprites of other proportions are fitted into the 60 by 44 box instead of being stretched to
  // it.
  next->GetComponent<engine::Image>()->preserveAspect = true;
  stats->NextTierImage = next->GetComponent<engine::Image>();
  stats->DiscoveryText =
      ui::TextNode(discovery, "DiscoveryText", "", {1, 0.5f}, {-55, 0}, {104, 36}, 24)->GetComponent<engine::Text>();
}

// The row along the bottom edge that the banner raises; the features put their elements in it.
void BuildBottomArea(SceneRoots& roots) {
  engine::GameObject* area = ui::Node(roots.hud, "BottomElements", ui::kBottom, {0, 0}, {0, 180});
  // Anchored to both bottom corners, so the width of 0 given above means the full width of the
  // HUD, while 180 stays the height.
  area->transform().SetAnchors({0, 0}, {1, 0});
  // The pivot on the bottom edge makes position 0 rest on the screen's edge, with the area
  // reaching upwards from it.
  area->transform().pivot = {0.5f, 0};
  area->AddComponent<BottomAreaLayout>()->bannerParent = roots.overlay;
}

}  // namespace

void BuildHud(SceneRoots& roots) {
  roots.managers->scene()->CreateObject("GameManager", roots.managers)->AddComponent<GameManager>();
  // Once per process: a later scene finds it already there.
  if (!GameSpeed::Existing()) roots.scene.CreateObject("GameSpeed")->AddComponent<GameSpeed>();
  auto* uiManager = roots.scene.CreateObject("UIManager", roots.managers)->AddComponent<UIManager>();
  uiManager->panelLayers = {roots.panels, roots.overlay};

  engine::GameObject* top = ui::Node(roots.hud, "TopBar", ui::kTop, {0, -60}, {0, 120});
  // Stretched between the two top corners in the same way, so children anchored at x 0 and x 1
  // keep to the screen's sides at any width.
  top->transform().SetAnchors({0, 1}, {1, 1});
  // Counter returns the plate and fills these through its last argument, as UIManager needs both
  // the object and its text.
  engine::Text* coins = nullptr;
  engine::Text* gems = nullptr;
  uiManager->TotalCoinsGO = Counter(top, "TotalCoinsGO", "TotalCoinsText", "coin", {0, 0.5f}, {175, 0}, &coins);
  uiManager->TotalGemsGO = Counter(top, "TotalGemsGO", "TotalGemsText", "xcoin", {1, 0.5f}, {-175, 0}, &gems);
  uiManager->TotalCoinsText = coins;
  uiManager->TotalGemsText = gems;
  BuildStats(roots, top);
  BuildBottomArea(roots);
}

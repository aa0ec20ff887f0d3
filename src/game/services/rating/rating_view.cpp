/*
 * Builds the rating feature: a manager object that carries RateMe and the box spawner, the box
 * template handed to the spawner, and the panel with its stars and buttons. The buttons call
 * RateMe, which gets references to the panel and the close button in return so that it can show
 * and hide them. The clips behind the controller names are registered first.
 */
#include "game/services/rating/rating_view.h"

#include <string>

#include "engine/animator.h"
#include "game/board/hud/ui_manager.h"
#include "game/board/locks/remove_box_and_make_cell_empty_on_click.h"
#include "game/services/rating/rate_me.h"
#include "game/services/rating/rate_me_box_spawner.h"
#include "game/services/rating/rate_me_stars.h"
#include "game/services/service_animations.h"
#include "game/ui/ui_kit.h"

using engine::Color;

namespace {

constexpr int kStars = 5;

engine::GameObject* RateBoxTemplate(engine::Scene& scene) {
  engine::GameObject* t = scene.CreateTemplate("RateMeBox");
  t->transform().sizeDelta = {400, 400};
  // 400 units at 0.35 make a box 140 units wide, before any scale of its parent.
  t->transform().localScale = {0.35f, 0.35f};
  ui::AddImage(t, "box_rate");
  t->AddComponent<engine::Button>();
  t->AddComponent<engine::Animator>()->controller = kServiceBoxController;
  t->AddComponent<RemoveBoxAndMakeCellEmptyOnClick>();
  return t;
}

void BuildStars(engine::GameObject* window) {
  engine::GameObject* row = ui::Node(window, "Stars", ui::kTop, {0, -190}, {500, 100});
  auto* stars = row->AddComponent<RateMeStars>();
  for (int i = 0; i < kStars; ++i) {
    // Minus 2 centres five stars on the row: x runs -190, -95, 0, 95, 190, with 9 units between
    // stars 86 wide. Another star count needs another middle index.
    engine::GameObject* star = ui::ImageNode(row, "Star_" + std::to_string(i), "star_off", ui::kCenter,
                                             {(static_cast<float>(i) - 2) * 95, 0}, {86, 86});
    ui::NoHits(star);
    auto* anim = star->AddComponent<engine::Animator>();
    anim->controller = kRateStarController;
    stars->starsAnimators.emplace_back(anim);
  }
}

}  // namespace

void BuildRating(SceneRoots& roots) {
  RegisterServiceAnimations();
  engine::GameObject* host = roots.scene.CreateObject("RateMe", roots.managers);
  auto* rate = host->AddComponent<RateMe>();
  auto* spawner = host->AddComponent<RateMeBoxSpawner>();
  spawner->rateMeBoxPrefab = RateBoxTemplate(roots.scene);

  engine::GameObject* panel = ui::Panel(roots.panels, "RateMePanel", {600, 680}, "RATE US");
  panel->AddComponent<engine::Animator>()->controller = kServicePanelController;
  // The panel clip looks for a child of this name too and pops it in place of the whole panel.
  engine::GameObject* window = panel->Find("Window");
  BuildStars(window);
  ui::TextNode(window, "Text", "Enjoying Idle Armory?\nA rating helps us a lot!", ui::kCenter, {0, 30}, {540, 140}, 34);
  ui::ButtonNode(window, "RateButton", "button_green", "RATE", ui::kBottom, {0, 200}, {320, 100}, 40)
      ->onClick.AddListener(rate, &RateMe::OnClick_Rate);
  ui::ButtonNode(window, "NeverButton", "button_gray", "NEVER", ui::kBottom, {0, 80}, {240, 80}, 30)
      ->onClick.AddListener(rate, &RateMe::OnClick_Never);
  engine::Button* close = ui::CloseButton(window, {-30, -30}, {70, 70});
  close->onClick.AddListener(rate, &RateMe::OnClick_Close);
  // DisplayPanel does nothing without Panel, and it hides CloseButton for the first second of an
  // opening.
  rate->Panel = panel;
  rate->CloseButton = close->gameObject();
  if (auto* ui = UIManager::Instance()) ui->allPanels.push_back(panel);
}

/*
 * Builds the scene objects through which the player sees and starts the double-production booster,
 * and hooks them to one DoubleCoinsProduction component. The component is created first, then each
 * builder adds its nodes under the HUD or panel root and stores in the component the references it
 * will drive later. Clicks travel the other way, from the buttons to the component's OnClick
 * methods. Nothing here runs after the build: texts start as placeholders, and the glow and the
 * indicator start hidden.
 */
#include "game/boosters/double_production/double_production_view.h"

#include "engine/animator.h"
#include "engine/tween.h"
#include "game/board/hud/ui_manager.h"
#include "game/boosters/double_production/double_coins_production.h"
#include "game/monetisation/ads_view.h"
#include "game/ui/side_buttons.h"
#include "game/ui/ui_kit.h"

using engine::Color;
using engine::GameObject;

namespace {

constexpr Color kGold = Color::Rgb(255, 214, 64);
// Shared by the window and the badge in BuildPanel, so both move together when it changes.
constexpr float kWindowRaise = 110;

using ui::NoHits;

// The clip is found by two strings: the first must equal the controller name that BuildButton sets
// on its animator, the second is the trigger name. The punch sets no loop count, so one trigger
// gives one 0.6-second pulse.
void RegisterClips() {
  engine::Animator::RegisterClip("DoubleProductionButton", "Start", [](GameObject& o) {
    engine::DOPunchScale(&o, {0.25f, 0.25f}, 0.6f);
  });
}

// Fills BoostText, ButtonAnimator and ButtonShine in the component. The glow is created before the
// button, which makes it the earlier sibling, and it stays inactive until something switches it
// on.
void BuildButton(SceneRoots& roots, DoubleCoinsProduction& x2) {
  GameObject* group = ui::Node(roots.hud, "DoubleCoinsProductionButton", ui::kTopLeft,
                               SideSlotPosition(SideSlot::DoubleProduction), kSideButtonSize);
  GameObject* shine =
      ui::ImageNode(group, "Shine", "rays", ui::kCenter, {0, 0}, {100, 100}, Color{1, 0.9f, 0.4f, 0.8f});
  NoHits(shine);
  shine->SetActive(false);
  engine::Button* button = ui::ButtonNode(group, "Button", "button_round", "", ui::kCenter, {0, 0}, kSideButtonSize);
  NoHits(ui::ImageNode(button->gameObject(), "Icon", "icon_double", ui::kCenter, {0, 0}, {46, 46}));
  button->onClick.AddListener(&x2, &DoubleCoinsProduction::OnClick_OpenHUD);
  auto* animator = button->gameObject()->AddComponent<engine::Animator>();
  animator->controller = "DoubleProductionButton";
  GameObject* timer = ui::TextNode(group, "BoostText", "00:00", ui::kBottom, {0, -6}, {76, 24}, 15, kGold);
  x2.BoostText = timer->GetComponent<engine::Text>();
  x2.ButtonAnimator = animator;
  x2.ButtonShine = shine;
  // With no UIManager the button is still built and clickable, only not registered there.
  if (auto* uiManager = UIManager::Instance()) uiManager->DoubleCoinsProductionButtonGO = group;
}

void BuildPanel(SceneRoots& roots, DoubleCoinsProduction& x2) {
  GameObject* panel = ui::Panel(roots.panels, "DoubleProductionHUD", {600, 620}, "DOUBLE PRODUCTION");
  GameObject* window = panel->Find("Window");
  // Above the strip that offers to extend a running booster, so its WATCH stays free.
  window->transform().anchoredPosition = {0, kWindowRaise};
  engine::Button* close = ui::CloseButton(window, {-10, -10}, {76, 76});
  close->onClick.AddListener(&x2, &DoubleCoinsProduction::OnClick_CloseHUD);
  NoHits(ui::ImageNode(window, "Rays", "rays", ui::kCenter, {0, 110}, {260, 260}, Color{1, 0.9f, 0.4f, 0.7f}));
  NoHits(ui::ImageNode(window, "Icon", "icon_double", ui::kCenter, {0, 110}, {170, 170}));
  x2.Description =
      ui::TextNode(window, "Description", "", ui::kCenter, {0, -30}, {540, 60}, 30)->GetComponent<engine::Text>();
  GameObject* line =
      ui::ImageNode(window, "TimeLeft", "panel_dark", ui::kCenter, {0, -100}, {360, 64}, Color{1, 1, 1, 0.9f});
  NoHits(line);
  NoHits(ui::ImageNode(line, "Icon", "icon_clock", {0, 0.5f}, {40, 0}, {48, 48}));
  x2.TimerText = ui::TextNode(line, "TimerText", "0h:00m", ui::kCenter, {25, 0}, {260, 56}, 30, kGold)
                     ->GetComponent<engine::Text>();
  engine::Button* watch = ui::ButtonNode(window, "WatchButton", "button_blue", "", ui::kBottom, {0, 80}, {300, 100});
  NoHits(ui::ImageNode(watch->gameObject(), "Icon", "icon_video", {0, 0.5f}, {55, 0}, {60, 60}));
  ui::TextNode(watch->gameObject(), "Text", "WATCH", ui::kCenter, {35, 0}, {180, 80}, 36);
  watch->onClick.AddListener(&x2, &DoubleCoinsProduction::OnClick_Watch);
  // The badge hangs on the panel, not on the window, so it doesn't inherit the window's raise and
  // has to add it itself: 110 - 250 puts it at y = -140.
  x2.VideoNotAvailableBadge = AddVideoNotAvailableBadge(panel, {0, kWindowRaise - 250});
  x2.DoubleProductionHUD = panel;
  if (auto* uiManager = UIManager::Instance()) uiManager->allPanels.push_back(panel);
}

void BuildTimerIndicator(SceneRoots& roots, DoubleCoinsProduction& x2) {
  GameObject* indicator = ui::ImageNode(roots.hud, "DoubleProductionTimerIndicator", "bar_bg", ui::kTopLeft,
                                        {110, -370}, {200, 50}, Color{0, 0, 0, 0.55f});
  NoHits(indicator);
  NoHits(ui::ImageNode(indicator, "Icon", "icon_double", {0, 0.5f}, {28, 0}, {44, 44}));
  ui::TextNode(indicator, "Text", "X2", ui::kCenter, {20, 0}, {140, 44}, 26, kGold);
  indicator->SetActive(false);
  x2.timerIndicator = indicator;
}

}  // namespace

// The component has to exist before the builders run, since they bind its methods and write its
// fields. Only the simplified version gets the indicator; in the full one timerIndicator stays
// unset, so code using it must check first.
void BuildDoubleProduction(SceneRoots& roots) {
  RegisterClips();
  auto* x2 = roots.scene.CreateObject("DoubleCoinsProduction", roots.managers)->AddComponent<DoubleCoinsProduction>();
  x2->simpleVersion = roots.simple;
  BuildButton(roots, *x2);
  BuildPanel(roots, *x2);
  if (roots.simple) BuildTimerIndicator(roots, *x2);
}

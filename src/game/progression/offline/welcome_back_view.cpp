/*
 * Builds the two welcome-back panels and the two coin flights, and binds them to the WelcomeBack
 * component that runs them. BuildWelcomeBack creates that component first, since the listeners and
 * references point at it, then the panels, then the flights. The first panel offers Collect or a
 * video; the second, shown after the video, has a single Collect button. Texts start with
 * placeholders, which WelcomeBack::DisplayPanel replaces before the player sees them. UIManager is
 * looked up during building, so it has to exist earlier for the flights to get their counter and
 * for the panels to be listed.
 */
#include "game/progression/offline/welcome_back_view.h"

#include "engine/animator.h"
#include "engine/tween.h"
#include "game/board/hud/reward_effect_view.h"
#include "game/board/hud/ui_manager.h"
#include "game/monetisation/ads_view.h"
#include "game/progression/offline/welcome_back.h"
#include "game/progression/offline/welcome_back_ab_test_earnings.h"
#include "game/ui/ui_kit.h"

using engine::Color;
using engine::GameObject;

namespace {

constexpr Color kGold = Color::Rgb(255, 214, 64);
// Both flights share these points: they start near the middle of the screen and end at the coin
// counter. The end is a fixed coordinate, so it has to follow the counter if that moves.
constexpr ui::Vec2 kCoinCounter{175, 1220};
constexpr ui::Vec2 kFlightStart{360, 640};

using ui::NoHits;

// Each clip is found by controller name and trigger. The names match the controllers set in
// BuildPanel, and "Open" is the trigger that DisplayPanel and ShowCloseButton fire; a change on
// one side needs the same change on the other. The panel clip punches the Window child, so the
// panel node itself keeps its scale.
void RegisterClips() {
  engine::Animator::RegisterClip("WelcomeBackPanel", "Open", [](GameObject& o) {
    if (GameObject* window = o.Find("Window")) engine::DOPunchScale(window, {0.08f, 0.08f}, 0.4f);
  });
  engine::Animator::RegisterClip("WelcomeBackClose", "Open", [](GameObject& o) {
    engine::DOPunchScale(&o, {0.2f, 0.2f}, 0.3f);
  });
}

// Makes a row of icon, caption and value and returns just the value text, since the caption stays
// fixed. The caption is placed from the left edge and the value from the right one, as the anchors
// 0 and 1 show.
engine::Ref<engine::Text> InfoLine(GameObject* window, const char* name, const char* icon, const char* caption,
                                   float y) {
  GameObject* line = ui::ImageNode(window, name, "panel_dark", ui::kCenter, {0, y}, {480, 76}, Color{1, 1, 1, 0.9f});
  NoHits(line);
  NoHits(ui::ImageNode(line, "Icon", icon, {0, 0.5f}, {45, 0}, {56, 56}));
  ui::TextNode(line, "Caption", caption, {0, 0.5f}, {170, 0}, {190, 60}, 24);
  return ui::TextNode(line, "Value", "0s", {1, 0.5f}, {-115, 0}, {210, 60}, 28, kGold)->GetComponent<engine::Text>();
}

// Makes a plate with a coin and a large number. Both panels use it, so the plain and the tripled
// amounts look alike.
engine::Ref<engine::Text> Amount(GameObject* window, const char* name, float y) {
  GameObject* plate = ui::ImageNode(window, name, "panel_dark", ui::kCenter, {0, y}, {420, 100}, Color{1, 1, 1, 0.9f});
  NoHits(plate);
  NoHits(ui::ImageNode(plate, "Icon", "coin", {0, 0.5f}, {55, 0}, {76, 76}));
  return ui::TextNode(plate, "Text", "0", ui::kCenter, {35, 0}, {300, 90}, 48, kGold)->GetComponent<engine::Text>();
}

// Builds a coin flight with a label that moves along with the coin. The text parameter may be
// null: the label is still made, but no field is bound to it.
RewardEffect* Flight(SceneRoots& roots, const char* name, engine::Ref<engine::Text>* text) {
  const UIManager* uiManager = UIManager::Instance();
  RewardEffect* effect = BuildRewardEffect(
      roots.overlay, name, "coin", uiManager ? uiManager->TotalCoinsGO.get() : nullptr, kFlightStart, kCoinCounter);
  GameObject* label =
      ui::TextNode(effect->rewardCoinGO.get(), "AmountText", "", ui::kBottom, {0, -20}, {240, 40}, 28, kGold);
  if (text) *text = label->GetComponent<engine::Text>();
  return effect;
}

// Builds the first panel. Its animator sits on the panel node because DisplayPanel looks for it
// there, right after making the panel active.
void BuildPanel(SceneRoots& roots, WelcomeBack& wb) {
  GameObject* panel = ui::Panel(roots.panels, "WelcomeBackPanel", {600, 760}, "WELCOME BACK!");
  panel->AddComponent<engine::Animator>()->controller = "WelcomeBackPanel";
  GameObject* window = panel->Find("Window");
  NoHits(ui::ImageNode(window, "Moon", "icon_moon", ui::kTop, {0, -165}, {130, 130}));
  wb.TimePeriodText = InfoLine(window, "TimeAway", "icon_clock", "TIME AWAY", 130);
  wb.AdBoostTimeText = InfoLine(window, "BoostTime", "icon_double", "X2 BOOST", 45);
  ui::TextNode(window, "EarnedCaption", "YOUR WEAPONS EARNED", ui::kCenter, {0, -25}, {480, 40}, 26);
  wb.CoinsAmountText = Amount(window, "Earned", -95);

  engine::Button* watch = ui::ButtonNode(window, "WatchButton", "button_blue", "", ui::kBottom, {140, 90}, {250, 100});
  NoHits(ui::ImageNode(watch->gameObject(), "Icon", "icon_video", {0, 0.5f}, {50, 0}, {60, 60}));
  // This button shows the tripled amount rather than a factor, so an offer of 1000 coins reads as
  // 3000 worth here.
  wb.TripleCoinsAmountText =
      ui::TextNode(watch->gameObject(), "Text", "0", ui::kCenter, {30, 0}, {160, 80}, 30)->GetComponent<engine::Text>();
  watch->onClick.AddListener(&wb, &WelcomeBack::OnClick_Double);

  engine::Button* collect =
      ui::ButtonNode(window, "CollectButton", "button_green", "COLLECT", ui::kBottom, {-140, 90}, {250, 100}, 34);
  collect->onClick.AddListener(&wb, &WelcomeBack::OnClick_PlayCoinEffect);
  collect->gameObject()->AddComponent<engine::Animator>()->controller = "WelcomeBackClose";
  // Starts hidden and is bound as CloseButton, so WelcomeBack controls when the plain choice
  // appears: one second after the panel opens. Its own animator plays the punch at that moment.
  collect->gameObject()->SetActive(false);
  wb.CloseButton = collect->gameObject();
  wb.VideoNotAvailableBadge = AddVideoNotAvailableBadge(panel, {0, -230});
  wb.Panel = panel;
}

// Builds the panel shown after the video. Its Collect button is visible from the start, because no
// other choice competes with it.
void BuildDoubledPanel(SceneRoots& roots, WelcomeBack& wb) {
  GameObject* panel = ui::Panel(roots.panels, "WelcomeBackDoubledPanel", {600, 600}, "WELCOME BACK!");
  GameObject* window = panel->Find("Window");
  NoHits(ui::ImageNode(window, "Rays", "rays", ui::kCenter, {0, 90}, {300, 300}, Color{1, 0.9f, 0.4f, 0.8f}));
  wb.DoubleTripleText2 =
      ui::TextNode(window, "Factor", "X3", ui::kCenter, {0, 90}, {240, 120}, 90, kGold)->GetComponent<engine::Text>();
  // The tripled text is bound to this plate, which is why the second flight in BuildWelcomeBack is
  // built without a text to bind.
  wb.RewardEffectTripleAmountText = Amount(window, "Tripled", -60);
  engine::Button* collect =
      ui::ButtonNode(window, "CollectButton", "button_green", "COLLECT", ui::kBottom, {0, 85}, {300, 100}, 34);
  collect->onClick.AddListener(&wb, &WelcomeBack::OnClick_PlayTripleCoinEffect);
  wb.DoubledPanel = panel;
}

}  // namespace

// The panels come before the flights and the list entries because wb->Panel and wb->DoubledPanel
// are set by the two build functions; listing them earlier would add empty references.
void BuildWelcomeBack(SceneRoots& roots) {
  RegisterClips();
  GameObject* host = roots.scene.CreateObject("WelcomeBack", roots.managers);
  auto* wb = host->AddComponent<WelcomeBack>();
  // The test component shares the host object, and WelcomeBack calls its hooks when the panel
  // opens and when the video has been watched.
  wb->abTest = host->AddComponent<WelcomeBackABTestEarnings>();
  BuildPanel(roots, *wb);
  BuildDoubledPanel(roots, *wb);
  wb->rewardEffect = Flight(roots, "WelcomeBackReward", &wb->RewardEffectEarnedAmountText);
  wb->tripleRewardEffect = Flight(roots, "WelcomeBackTripleReward", nullptr);
  if (auto* uiManager = UIManager::Instance()) {
    uiManager->allPanels.push_back(wb->Panel);
    uiManager->allPanels.push_back(wb->DoubledPanel);
  }
}

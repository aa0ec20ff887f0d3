/*
 * Builds the objects for the two freebies, the free coins and the flying item, and wires their
 * components together. The logic sits on holder objects under the managers root, apart from the
 * widgets it shows and hides, and reaches them through the references set here. The free-coins
 * button and the flying item both start hidden and are brought out later by their components.
 * UIManager should exist before this runs, since the panel list and the coin counter are taken
 * from it.
 */
#include "game/boosters/freebies/freebies_view.h"

#include "engine/animator.h"
#include "engine/tween.h"
#include "game/board/hud/reward_effect_view.h"
#include "game/board/hud/ui_manager.h"
#include "game/boosters/freebies/flying_item_button_handler.h"
#include "game/boosters/freebies/flying_item_move.h"
#include "game/boosters/freebies/flying_item_reward.h"
#include "game/boosters/freebies/flying_item_timer.h"
#include "game/boosters/freebies/free_coins_timer.h"
#include "game/boosters/freebies/free_coins_with_timer.h"
#include "game/ui/ui_kit.h"

using engine::Color;
using engine::GameObject;
namespace Free = Features::FreeCoinsWithTimer;
namespace Flying = Features::FlyingItem;

namespace {

const Color kGold = Color::Rgb(255, 214, 64);
const Color kBarGreen = Color::Rgb(60, 160, 50);
constexpr ui::Vec2 kFlyingItemSize{130, 130};

// Returns the fill, not the background, because the caller drives fillAmount. The fill is 8 units
// smaller each way, which leaves a border of 4 all round.
engine::Image* Bar(GameObject* parent, ui::Vec2 position) {
  GameObject* bar = ui::ImageNode(parent, "TimerSlider", "bar_bg", ui::kCenter, position, {460, 34});
  ui::NoHits(bar);
  auto* fill =
      ui::ImageNode(bar, "Fill", "bar_fill", ui::kCenter, {0, 0}, {452, 26}, kBarGreen)->GetComponent<engine::Image>();
  ui::NoHits(fill);
  fill->fillMethod = engine::Image::FillMethod::Horizontal;
  fill->fillAmount = 0;
  return fill;
}

void BuildFreeCoins(SceneRoots& roots) {
  GameObject* holder = roots.scene.CreateObject("FreeCoinsWithTimer", roots.managers);
  auto* free = holder->AddComponent<Free::FreeCoinsWithTimer>();
  auto* timer = holder->AddComponent<Free::Timer>();
  // The two need each other: a claim starts the wait through timer, and the end of the wait is
  // reported back through freeCoins.
  free->timer = timer;
  timer->freeCoins = free;

  GameObject* panel = ui::Panel(roots.panels, "FreeCoinsPanel", {600, 640}, "FREE COINS");
  GameObject* window = panel->Find("Window");
  GameObject* coin = ui::ImageNode(window, "RewardCoin", "coin", ui::kCenter, {0, 110}, {160, 160});
  ui::NoHits(coin);
  free->rewardCoin = coin;
  free->rewardText =
      ui::TextNode(window, "RewardText", "", ui::kCenter, {0, -10}, {500, 70}, 54, kGold)->GetComponent<engine::Text>();
  timer->timer2Text =
      ui::TextNode(window, "Timer2Text", "", ui::kCenter, {0, -80}, {500, 50}, 38)->GetComponent<engine::Text>();
  timer->timerSliderImage = Bar(window, {0, -130});
  engine::Button* claim =
      ui::ButtonNode(window, "ClaimButton", "button_green", "CLAIM", ui::kBottom, {0, 70}, {280, 96}, 38);
  claim->onClick.AddListener(free, &Free::FreeCoinsWithTimer::OnClick_GetReward);
  free->claimButton = claim->gameObject();
  engine::Button* close = ui::CloseButton(window, {-30, -30}, {70, 70});
  close->onClick.AddListener(free, &Free::FreeCoinsWithTimer::OnClick_ClosePanel);
  free->panel = panel;
  // Without a UIManager the panel still works from its button but is missing from allPanels.
  if (auto* uiManager = UIManager::Instance()) uiManager->allPanels.push_back(panel);

  // A pill at the right end of the countdown strip under the board: the feature row above it is full.
  engine::Button* button =
      ui::ButtonNode(roots.hud, "FreeCoinsButton", "bar_bg", "", ui::kBottomLeft, {600, 340}, {194, 34});
  // The icon lies on the button, so it must not take the taps meant for it.
  ui::NoHits(ui::ImageNode(button->gameObject(), "Icon", "icon_free_coins", {0, 0.5f}, {18, 0}, {34, 34}));
  ui::TextNode(button->gameObject(), "Caption", "", ui::kCenter, {14, 0}, {160, 30}, 17);
  // Hidden until DisplayButton finds the tier reached.
  button->gameObject()->SetActive(false);
  button->onClick.AddListener(free, &Free::FreeCoinsWithTimer::OnClick_OpenPanel);
  free->button = button->gameObject();
  // Found by name, so this string has to match the caption node created above; the result is used
  // without a null check.
  timer->timer1Text = button->gameObject()->Find("Caption")->GetComponent<engine::Text>();
  // Shares its centre with the countdown caption. The two take turns: the end of the wait empties
  // the caption and shows the badge, and a claim hides the badge again.
  GameObject* badge = ui::ImageNode(button->gameObject(), "FreeBadge", "button_red", ui::kCenter, {14, 0}, {110, 30});
  ui::NoHits(badge);
  // A child of the badge, so hiding the badge hides this text too and a claim need not clear it.
  free->rewardOnSceneText = ui::AddText(ui::Fill(badge, "RewardOnSceneText"), "", 20);
  badge->SetActive(false);
  free->freeBadge = badge;
}

void BuildFlyingItem(SceneRoots& roots) {
  // The clip is filed under "FlyingItem", the same name the item's Animator gets as its controller
  // below; the two have to change together.
  engine::Animator::RegisterClip("FlyingItem", "Start", [](GameObject& o) {
    engine::DOPunchScale(&o, {0.2f, 0.2f}, 0.5f);
  });
  GameObject* holder = roots.scene.CreateObject("FlyingItem", roots.managers);
  auto* timer = holder->AddComponent<Flying::Timer>();
  auto* reward = holder->AddComponent<Flying::Reward>();
  // Reward, Move and ButtonHandler all receive this one timer, so however the item's trip ends
  // there is a single wait to restart.
  reward->timer = timer;

  // Over the board, under the counters, the bottom row and the panels, so it never hides a figure.
  GameObject* layer = ui::Node(roots.hud, "FlyingItemLayer", ui::kCenter, {0, 0}, {720, 1280});
  // Placed first among the children of the hud, so that its later siblings are drawn over it.
  layer->SetSiblingIndex(0);
  engine::Button* item =
      ui::ButtonNode(layer, "FlyingItemObject", "flying_item", "", ui::kCenter, {0, 0}, kFlyingItemSize);
  auto* move = item->gameObject()->AddComponent<Flying::Move>();
  // Down the screen in three legs that swing left, right and left of the middle line.
  move->waypoints = {{0, 700}, {0, 260}, {0, -180}, {0, -700}};
  move->timer = timer;
  item->gameObject()->AddComponent<engine::Animator>()->controller = "FlyingItem";
  item->gameObject()->AddComponent<Flying::ButtonHandler>()->timer = timer;
  item->gameObject()->SetActive(false);
  timer->flyingItem = item->gameObject();
  // Taken from the path itself, so the start position follows when the first waypoint is edited.
  timer->startPos = move->waypoints.front();
  reward->flyingItem = item->gameObject();

  UIManager* uiManager = UIManager::Instance();
  GameObject* counter = uiManager ? uiManager->TotalCoinsGO.get() : nullptr;
  // The coins fly to the middle of the total-coins counter as it is placed now, so the counter has
  // to be laid out already. Without one they head for a fixed point.
  const engine::Vec2 end = counter ? engine::CenterOf(counter) : engine::Vec2{175, 1220};
  reward->coinsRewardEffect =
      BuildRewardEffect(roots.overlay, "FlyingItemRewardEffect", "coin", counter, {360, 640}, end);
}

}  // namespace

void BuildFreebies(SceneRoots& roots) {
  BuildFreeCoins(roots);
  BuildFlyingItem(roots);
}

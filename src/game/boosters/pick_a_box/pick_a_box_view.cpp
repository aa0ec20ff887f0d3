/*
 * Builds the pick-a-box panel, its three boxes with their rewards, and the side button that opens
 * it. The game object carries both the round logic and the coin policy, and the boxes are its
 * children, so a tapped box finds the policy on its parent. The two window buttons call the policy
 * for the video and for collecting. The opener is given the button, panel and game object to work
 * with.
 */
#include "game/boosters/pick_a_box/pick_a_box_view.h"

#include <string>

#include "engine/animator.h"
#include "engine/tween.h"
#include "engine/ui/event_system.h"
#include "game/board/hud/reward_effect_view.h"
#include "game/board/hud/ui_manager.h"
#include "game/boosters/pick_a_box/box.h"
#include "game/boosters/pick_a_box/coins_reward.h"
#include "game/boosters/pick_a_box/game.h"
#include "game/boosters/pick_a_box/pick_a_box_opener.h"
#include "game/ui/side_buttons.h"
#include "game/ui/ui_kit.h"

using engine::Color;
using engine::GameObject;

namespace {

constexpr int kBoxes = 3;
constexpr float kBoxSpacing = 200;
const Color kGold = Color::Rgb(255, 214, 64);

void RegisterClips() {
  engine::Animator::RegisterClip("PickABoxBox", "Start", [](GameObject& o) {
    // A loop count of -1 repeats the punch without end; Box fires this "Start" half a second after
    // a round begins.
    engine::DOPunchScale(&o, {0.18f, 0.18f}, 0.5f)->SetLoops(-1);
  });
}

void BuildBox(GameObject* game, int i) {
  // Centres the row on the window: with three boxes 200 apart, i = 0, 1, 2 gives x = -200, 0 and
  // 200.
  const float x = (static_cast<float>(i) - (kBoxes - 1) / 2.f) * kBoxSpacing;
  GameObject* boxGO = ui::ImageNode(game, "Box" + std::to_string(i + 1), "box_pick", ui::kCenter, {x, 60}, {170, 170});
  auto* box = boxGO->AddComponent<PickABoxMinigame::Box>();
  auto* animator = boxGO->AddComponent<engine::Animator>();
  animator->controller = "PickABoxBox";
  box->animator = animator;
  boxGO->AddComponent<engine::Button>()->onClick.AddListener(box, &PickABoxMinigame::Box::OnPick);
  // The reward lies under the box, on the game object, so it stays when the box shrinks away.
  GameObject* reward = ui::ImageNode(game, "Reward" + std::to_string(i + 1), "coin", ui::kCenter, {x, 60}, {170, 170});
  ui::NoHits(reward);
  // Box::SetReward writes the amount into the reward's direct children that have a Text, so this
  // label must stay a direct child.
  ui::TextNode(reward, "Amount", "", ui::kBottom, {0, -40}, {320, 70}, 56, kGold);
  // Taking the box's own index pushes the box one place up, so the reward is drawn beneath it:
  // Box1 at 0 and Reward1 at 1 become Reward1 at 0 and Box1 at 1.
  reward->SetSiblingIndex(boxGO->GetSiblingIndex());
  box->reward = reward;
}

}  // namespace

void BuildPickABox(SceneRoots& roots) {
  RegisterClips();
  GameObject* panel = ui::Panel(roots.panels, "PickABoxPanel", {680, 760}, "PICK A BOX");
  GameObject* window = panel->Find("Window");
  ui::TextNode(window, "Hint", "One of them holds the most coins!", ui::kTop, {0, -120}, {600, 44}, 28);

  GameObject* gameGO = ui::Node(window, "Game", ui::kCenter, {0, 0}, {680, 400});
  // Every showing of this object starts a round, so it is switched off before Game is added and
  // stays off while the boxes and the reward policy are put in place.
  gameGO->SetActive(false);
  for (int i = 0; i < kBoxes; ++i) BuildBox(gameGO, i);
  gameGO->AddComponent<PickABoxMinigame::Game>();
  // Must sit on the boxes' parent, because Box::OnPick looks for the policy there.
  auto* reward = gameGO->AddComponent<PickABoxMinigame::CoinsReward>();
  reward->panel = panel;
  reward->_watchAdText = ui::TextNode(window, "WatchAdText", "", ui::kCenter, {0, -110}, {600, 44}, 30, kGold)
                             ->GetComponent<engine::Text>();
  reward->rewardAmountText = ui::TextNode(window, "RewardAmountText", "", ui::kCenter, {40, -170}, {400, 56}, 44)
                                 ->GetComponent<engine::Text>();
  reward->rewardCoinGO = ui::ImageNode(window, "RewardCoin", "coin", ui::kCenter, {-150, -170}, {56, 56});
  ui::NoHits(reward->rewardCoinGO.get());
  engine::Button* watch =
      ui::ButtonNode(window, "WatchButton", "button_blue", "x3", ui::kBottom, {-140, 70}, {240, 96}, 36);
  // The icon lies on the button, so NoHits lets a tap on it reach the button.
  ui::NoHits(ui::ImageNode(watch->gameObject(), "Icon", "icon_video", {0, 0.5f}, {40, 0}, {56, 56}));
  watch->onClick.AddListener(reward, &PickABoxMinigame::CoinsReward::OnClick_Watch);
  reward->_watchBtnGo = watch->gameObject();
  engine::Button* close = ui::MarkAsClose(
      ui::ButtonNode(window, "CloseButton", "button_green", "COLLECT", ui::kBottom, {140, 70}, {240, 96}, 34));
  close->onClick.AddListener(reward, &PickABoxMinigame::CoinsReward::OnClick_Close);
  reward->_closeBtnGo = close->gameObject();

  // The coins fly from the panel's middle to the coin counter.
  UIManager* uiManager = UIManager::Instance();
  GameObject* counter = uiManager ? uiManager->TotalCoinsGO.get() : nullptr;
  // Without a counter to aim at, the coins fly to a fixed point instead.
  const engine::Vec2 end = counter ? engine::CenterOf(counter) : engine::Vec2{175, 1220};
  reward->rewardEffect = BuildRewardEffect(roots.overlay, "PickABoxRewardEffect", "coin", counter, {360, 560}, end);

  auto* opener =
      roots.scene.CreateObject("PickABoxOpener", roots.managers)->AddComponent<PickABoxMinigame::PickABoxOpener>();
  engine::Button* button = SideButton(roots, "PickABoxButton", "box_pick", SideSlot::PickABox);
  button->onClick.AddListener(opener, &PickABoxMinigame::PickABoxOpener::OnClick_Open);
  opener->button = button->gameObject();
  opener->panel = panel;
  opener->game = gameGO;
  // Neither result is checked, so the side button must come with a "Caption" child that has a
  // Text.
  opener->caption = button->gameObject()->Find("Caption")->GetComponent<engine::Text>();
  if (uiManager) uiManager->allPanels.push_back(panel);
}

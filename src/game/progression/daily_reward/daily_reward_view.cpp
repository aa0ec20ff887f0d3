/*
 * Builds the daily reward's objects and wires them to the components that run it. BuildDailyReward
 * creates and links the components first, because the helpers that fill the window write the nodes
 * they make straight into fields of DailyReward and Timer. The claim block and the waiting block
 * share one place in the window and both start hidden; DailyReward later shows one and hides the
 * other. The side button comes last and carries a second copy of the countdown and the day number.
 */
#include "game/progression/daily_reward/daily_reward_view.h"

#include "engine/animator.h"
#include "engine/tween.h"
#include "game/board/hud/ui_manager.h"
#include "game/progression/daily_reward/daily_reward.h"
#include "game/progression/daily_reward/minion_spawner.h"
#include "game/progression/daily_reward/open_daily_reward.h"
#include "game/progression/daily_reward/reward.h"
#include "game/progression/daily_reward/timer.h"
#include "game/ui/side_buttons.h"
#include "game/ui/ui_kit.h"

using engine::Color;
using engine::GameObject;

namespace {

// With four tiles to a row these fill one row and leave three in the second. The width needed is 4
// * 140 + 3 * 12 = 596 of the 620 available, the height 2 * 150 + 12 = 312 of 320, so a larger
// tile or a third row needs a larger "Days" node.
constexpr int kDayTiles = 7;
constexpr ui::Vec2 kTileSize{140, 150};
const Color kGold = Color::Rgb(255, 214, 64);
// White counts stay readable on the filled part of a bar.
const Color kBarGreen = Color::Rgb(60, 160, 50);

// The sprite is a placeholder until a component sets the real one. The aspect is kept so that
// weapons of different proportions are not stretched to the box.
engine::Image* Picture(GameObject* parent, const char* name, ui::Vec2 position, ui::Vec2 size) {
  auto* image = ui::ImageNode(parent, name, "weapon_0", ui::kCenter, position, size)->GetComponent<engine::Image>();
  ui::NoHits(image);
  image->preserveAspect = true;
  return image;
}

void BuildTiles(GameObject* window, DailyReward::DailyReward& daily) {
  GameObject* row = ui::Node(window, "Days", ui::kTop, {0, -330}, {620, 320});
  auto* grid = row->AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = kTileSize;
  grid->spacing = {12, 12};
  grid->constraintCount = 4;
  for (int day = 0; day < kDayTiles; ++day) {
    // The grid places its children itself, so the position given here has no lasting effect.
    GameObject* tileGO = ui::ImageNode(row, "Day" + std::to_string(day + 1), "panel_dark", ui::kCenter, {0, 0},
                                       kTileSize, Color{1, 1, 1, 0.9f});
    ui::NoHits(tileGO);
    ui::TextNode(tileGO, "DayLabel", "DAY " + std::to_string(day + 1), ui::kTop, {0, -18}, {130, 30}, 22, kGold);
    auto* tile = tileGO->AddComponent<DailyReward::Reward>();
    tile->minionImage = Picture(tileGO, "MinionImage", {0, -12}, {100, 100});
    // Shares the centre and size of the picture, so the mark lies over the silhouette of a coming
    // weapon.
    GameObject* question = ui::TextNode(tileGO, "Question", "?", ui::kCenter, {0, -12}, {100, 100}, 64, kGold);
    tile->question = question;
    // The order of this list is the order of the days: DailyReward takes the index, starting at 0,
    // as the day, while the labels start at 1.
    daily.rewardsLst.emplace_back(tile);
  }
}

void BuildAvailable(GameObject* window, DailyReward::DailyReward& daily) {
  // Anchor, offset and size equal those of the waiting block in BuildWaiting; change both
  // together, or the panel jumps when one replaces the other.
  GameObject* available = ui::Node(window, "RewardAvailable", ui::kBottom, {0, 200}, {620, 340});
  daily.rewardMinionImage = Picture(available, "RewardMinionImage", {0, 70}, {180, 180});
  daily.rewardMinionNameText =
      ui::TextNode(available, "RewardMinionNameText", "#0", ui::kCenter, {0, -40}, {400, 44}, 32, kGold)
          ->GetComponent<engine::Text>();
  engine::Button* claim =
      ui::ButtonNode(available, "ClaimButton", "button_green", "CLAIM", ui::kBottom, {0, 50}, {280, 96}, 38);
  claim->onClick.AddListener(&daily, &DailyReward::DailyReward::OnClick_Claim);
  available->SetActive(false);
  daily.rewardAvailable = available;
}

void BuildWaiting(GameObject* window, DailyReward::DailyReward& daily, DailyReward::Timer& timer) {
  GameObject* waiting = ui::Node(window, "RewardNotAvailable", ui::kBottom, {0, 200}, {620, 340});
  ui::TextNode(waiting, "NextRewardIn", "NEXT REWARD IN", ui::kTop, {0, -30}, {600, 44}, 32);
  timer.timer2Text =
      ui::TextNode(waiting, "Timer2Text", "", ui::kTop, {0, -85}, {600, 56}, 44, kGold)->GetComponent<engine::Text>();
  GameObject* bar = ui::ImageNode(waiting, "TimerSlider", "bar_bg", ui::kCenter, {0, 20}, {480, 34});
  ui::NoHits(bar);
  // Four units smaller than the bar on each side, which leaves the background visible as a frame.
  auto* fill =
      ui::ImageNode(bar, "Fill", "bar_fill", ui::kCenter, {0, 0}, {472, 26}, kBarGreen)->GetComponent<engine::Image>();
  ui::NoHits(fill);
  // Timer drives the bar through fillAmount, which needs a fill direction: 1 is a full wait, 0.5
  // means 12 hours left.
  fill->fillMethod = engine::Image::FillMethod::Horizontal;
  timer.timerSliderImage = fill;
  engine::Button* watch =
      ui::ButtonNode(waiting, "WatchVideoBtn", "button_blue", "", ui::kBottom, {-60, 60}, {120, 96});
  // The icon lies over the button and takes no hits, so a tap on it reaches the button.
  ui::NoHits(ui::ImageNode(watch->gameObject(), "Icon", "icon_video", ui::kCenter, {0, 0}, {64, 64}));
  watch->onClick.AddListener(&timer, &DailyReward::Timer::OnClick_WatchVideo);
  timer.watchVideoBtn = watch->gameObject();
  // The text repeats Timer::kVideoCutHours by hand and must change with it. Timer shows and hides
  // this label together with the video button.
  timer.reduceTimerLabel = ui::TextNode(waiting, "ReduceTimerLabel", "-4 HOURS", ui::kBottom, {90, 60}, {200, 50}, 32);
  waiting->SetActive(false);
  daily.rewardNotAvailable = waiting;
}

}  // namespace

void BuildDailyReward(SceneRoots& roots) {
  // The clip is found by name: "DailyRewardPanel" has to match the controller given to the
  // window's animator below.
  engine::Animator::RegisterClip("DailyRewardPanel", "Open", [](GameObject& o) {
    engine::DOPunchScale(&o, {0.08f, 0.08f}, 0.3f);
  });
  // The components live on an object apart from the panel, so hiding the panel does not deactivate
  // the object that carries the countdown.
  GameObject* holder = roots.scene.CreateObject("DailyReward", roots.managers);
  auto* daily = holder->AddComponent<DailyReward::DailyReward>();
  auto* timer = holder->AddComponent<DailyReward::Timer>();
  auto* spawner = holder->AddComponent<DailyReward::MinionSpawner>();
  auto* opener = holder->AddComponent<DailyReward::OpenDailyReward>();
  daily->timer = timer;
  daily->minionSpawner = spawner;
  timer->dailyReward = daily;
  opener->dailyReward = daily;

  GameObject* panel = ui::Panel(roots.panels, "DailyRewardPanel", {660, 960}, "DAILY REWARD");
  // Relies on ui::Panel naming its inner frame "Window"; the result is used at once without a null
  // check.
  GameObject* window = panel->Find("Window");
  auto* animator = window->AddComponent<engine::Animator>();
  animator->controller = "DailyRewardPanel";
  opener->dailyRewardPanel = panel;
  opener->dailyRewardPanelAnimator = animator;
  GameObject* dayRow = ui::Node(window, "CurrentDay", ui::kTop, {0, -110}, {400, 44});
  ui::TextNode(dayRow, "DayLabel", "DAY", ui::kCenter, {-30, 0}, {100, 44}, 34);
  daily->currentDayText2 = ui::TextNode(dayRow, "CurrentDayText2", "1", ui::kCenter, {40, 0}, {80, 44}, 34, kGold)
                               ->GetComponent<engine::Text>();
  BuildTiles(window, *daily);
  BuildAvailable(window, *daily);
  BuildWaiting(window, *daily, *timer);
  engine::Button* close = ui::CloseButton(window, {-30, -30}, {70, 70});
  close->onClick.AddListener(opener, &DailyReward::OpenDailyReward::OnClick_ClosePanel);
  // The panel joins the list only if the UIManager already exists, so that has to be built before
  // this runs.
  if (auto* uiManager = UIManager::Instance()) uiManager->allPanels.push_back(panel);

  engine::Button* button = SideButton(roots, "DailyRewardButton", "icon_daily", SideSlot::DailyReward);
  button->onClick.AddListener(opener, &DailyReward::OpenDailyReward::OnClick_OpenPanel);
  daily->dailyRewardButton = button->gameObject();
  // The caption of the side button doubles as the countdown, and Timer turns it to "REWARD" when
  // the wait ends. The lookup depends on SideButton naming that child "Caption".
  timer->timer1Text = button->gameObject()->Find("Caption")->GetComponent<engine::Text>();
  // Both day texts start as "1", which is also what DisplayCurrentDay writes for a new player, so
  // nothing flickers before Init runs.
  daily->currentDayText1 =
      ui::TextNode(button->gameObject(), "CurrentDayText1", "1", ui::kTopRight, {-8, -8}, {40, 30}, 22, kGold)
          ->GetComponent<engine::Text>();
}

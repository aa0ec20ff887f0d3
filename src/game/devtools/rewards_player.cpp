/*
 * Each look first answers an open reward panel, and only with all panels closed and no box waiting
 * on the board does it start something new. Both halves stop at the first tap that succeeds, so a
 * reward is worked through over several looks: open, claim or collect, then close. Panels and
 * buttons are found by name through InScene, which keeps its lookups in named_ for later looks.
 */
#include "game/devtools/rewards_player.h"

#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "game/board/hud/ui_manager.h"
#include "game/board/tutorial/tutorial_manager.h"
#include "game/boosters/pick_a_box/box.h"
#include "game/boosters/pick_a_box/pick_a_box_opener.h"
#include "game/boosters/reward_boxes/coins_box_crate.h"
#include "game/boosters/reward_boxes/mystery_box_crate.h"
#include "game/devtools/bot_finger.h"
#include "game/devtools/video_budget.h"
#include "game/devtools/waiting_box.h"
#include "game/progression/achievements/achievements.h"
#include "game/progression/daily_reward/daily_reward.h"

void RewardsPlayer::Update() {
  const float dt = engine::Time::unscaledDeltaTime();
  sinceLook_ += dt;
  // This timer runs on before the early returns, so time spent blocked by a pointer, a panel or
  // the tutorial still counts towards the next visit to the achievements.
  sinceAchievements_ += dt;
  if (sinceLook_ < lookEverySeconds) return;
  sinceLook_ = 0;
  if (!TutorialManager::Finished() || engine::Engine::Current().eventSystem().pointerCount() > 0) return;
  if (AnswerOpenPanel()) return;
  const UIManager* ui = UIManager::Instance();
  if ((ui && !ui->AllPanelsClosed()) || BoxWaitsOnBoard()) return;
  OpenAnOffer();
}

bool RewardsPlayer::AnswerOpenPanel() {
  // The first panel found shown decides the answer, and the panels below it are not considered in
  // the same look.
  if (InScene("DailyRewardPanel"))
    return TapShown("DailyRewardPanel", "Window/RewardAvailable/ClaimButton") ||
           TapShown("DailyRewardPanel", "Window/CloseButton");
  // One achievement is collected per look; when no button takes a tap any more, the panel is
  // closed.
  if (InScene("AchievementsPanel"))
    return CollectAnAchievement() || TapShown("AchievementsPanel", "Window/CloseButton");
  // Once a box has been picked, or a reward box opened, the bot takes the video offer when one is
  // ready, then collects.
  if (InScene("PickABoxPanel"))
    return WatchOffer("PickABoxPanel", "Window/WatchButton") || TapShown("PickABoxPanel", "Window/CloseButton") ||
           PickABox();
  if (InScene("MysteryBoxPanel"))
    return WatchOffer("MysteryBoxPanel", "Window/UpgradeButton") || TapShown("MysteryBoxPanel", "Window/CloseButton");
  if (InScene("CoinsBoxPanel"))
    return WatchOffer("CoinsBoxPanel", "Window/WatchButton") || TapShown("CoinsBoxPanel", "Window/CloseButton");
  return TapShown("GiftSuccessPanel", "Window/OkButton");
}

bool RewardsPlayer::WatchOffer(std::string_view panel, std::string_view path) {
  // The budget is asked first, so without an allowed video the caller falls through to its close
  // button.
  return VideoBudget::AllowsVideo() && TapShown(panel, path);
}

bool RewardsPlayer::OpenARewardBoxOnBoard() {
  for (MysteryBoxCrate* box : engine::ActiveScene().FindObjectsOfType<MysteryBoxCrate>())
    if (BotFinger::Tap(box->gameObject(), kPointerId)) return true;
  for (CoinsBoxCrate* box : engine::ActiveScene().FindObjectsOfType<CoinsBoxCrate>())
    if (BotFinger::Tap(box->gameObject(), kPointerId)) return true;
  return false;
}

engine::GameObject* RewardsPlayer::InScene(std::string_view name) {
  auto found = named_.find(name);
  // The map compares keys with std::less<>, so a string_view is looked up directly and a string is
  // built only the first time a name is asked for. The entry stays even if the object was not
  // found, and NamedLookup searches again on the next call.
  if (found == named_.end()) found = named_.emplace(std::string(name), NamedLookup(std::string(name))).first;
  return found->second.Shown();
}

bool RewardsPlayer::TapShown(std::string_view panel, std::string_view path) {
  engine::GameObject* root = InScene(panel);
  return root && BotFinger::Tap(root->Find(path), kPointerId);
}

bool RewardsPlayer::CollectAnAchievement() {
  const Achievements* achievements = Achievements::Instance();
  if (!achievements) return false;
  // The button's sprite is what marks a reward as ready: only rows showing the green sprite are
  // tapped.
  for (const Achievement& a : achievements->AchievementsLst)
    if (a.ButtonImage && a.ButtonImage->sprite == achievements->GreenButtonSpr &&
        BotFinger::Tap(a.ButtonImage->gameObject(), kPointerId))
      return true;
  return false;
}

bool RewardsPlayer::PickABox() {
  for (PickABoxMinigame::Box* box : engine::ActiveScene().FindObjectsOfType<PickABoxMinigame::Box>())
    if (BotFinger::Tap(box->gameObject(), kPointerId)) return true;
  return false;
}

bool RewardsPlayer::OpenAnOffer() {
  if (OpenARewardBoxOnBoard()) return true;
  const auto dailies = engine::ActiveScene().FindObjectsOfType<DailyReward::DailyReward>();
  // Being available is not enough; the button itself must take the tap, or the pick-a-box offer is
  // tried next.
  if (!dailies.empty() && dailies.front()->isAvailable && BotFinger::Tap(InScene("DailyRewardButton"), kPointerId))
    return true;
  const auto openers = engine::ActiveScene().FindObjectsOfType<PickABoxMinigame::PickABoxOpener>();
  if (!openers.empty() && openers.front()->Ready() && BotFinger::Tap(InScene("PickABoxButton"), kPointerId))
    return true;
  if (sinceAchievements_ < achievementsEverySeconds) return false;
  // The timer is reset before the tap, so a failed tap also waits out the whole interval instead
  // of being repeated every look.
  sinceAchievements_ = 0;
  return BotFinger::Tap(InScene("AchievementsButton"), kPointerId);
}

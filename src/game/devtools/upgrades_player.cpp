/*
 * Update has two modes. Normally it looks at intervals, closes reward and level-up panels first,
 * and then opens the upgrades panel or works through it with Visit. When Visit finds an upgrade to
 * buy, it presses the button and leaves the pointer down; from then on StepHold runs every frame
 * until it lifts the pointer. holding_, held_ and holdFrames_ describe that press and must be set
 * and cleared together with it.
 */
#include "game/devtools/upgrades_player.h"

#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "game/board/hud/ui_manager.h"
#include "game/board/tutorial/tutorial_manager.h"
#include "game/devtools/bot_finger.h"
#include "game/devtools/waiting_box.h"
#include "game/monetisation/video_watched_effect.h"
#include "game/progression/levels/levels_manager.h"
#include "game/progression/upgrades/super_upgrade.h"
#include "game/progression/upgrades/upgrade_ui_item.h"
#include "game/progression/upgrades/upgrades_manager.h"

namespace {

engine::EventSystem& Events() { return engine::Engine::Current().eventSystem(); }
bool Shown(const engine::GameObject* o) { return o && o->activeInHierarchy(); }

bool VideoOrMessageOnScreen() {
  if (RewardedAd() || InterstitialAd()) return true;
  const auto* message = Features::VideoWatchedEffect::Instance();
  return message && Shown(message->panel.get());
}

engine::GameObject* BuyButton(const UpgradeUIItem& row) { return row.gameObject()->Find("BuyButton"); }

}  // namespace

void UpgradesPlayer::Update() {
  // This comes before the pointer check below, because the bot's own held pointer would make that
  // check return and the press would never be released.
  if (holding_) {
    StepHold();
    return;
  }
  const float dt = engine::Time::unscaledDeltaTime();
  sinceLook_ += dt;
  sinceVisit_ += dt;
  if (sinceLook_ < lookEverySeconds) return;
  const float looked = sinceLook_;
  sinceLook_ = 0;
  if (!TutorialManager::Finished() || VideoOrMessageOnScreen()) return;
  if (Events().pointerCount() > 0) return;
  if (CloseSuperUpgradeReward()) return;
  const Levels::LevelsManager* levels = Levels::LevelsManager::Instance();
  // The time is added up only while the level-up panel is showing and drops to zero when a look
  // finds it gone, so each new panel gets its full wait.
  levelUpShown_ = levels && levels->LevelUpPanelShown() ? levelUpShown_ + looked : 0;
  if (HandleLevelUp()) return;
  const UpgradesManager* upgrades = UpgradesManager::Instance();
  if (!upgrades) return;
  if (upgrades->PanelShown()) {
    Visit();
    return;
  }
  const UIManager* ui = UIManager::Instance();
  if (sinceVisit_ < visitEverySeconds || (ui && !ui->AllPanelsClosed()) || BoxWaitsOnBoard()) return;
  if (BotFinger::Tap(upgradesButton_.Get(), kPointerId)) {
    sinceVisit_ = 0;
    tabsTried_ = 0;
  }
}

bool UpgradesPlayer::CloseSuperUpgradeReward() {
  const SuperUpgrade* super = SuperUpgrade::Instance();
  if (!super || !Shown(super->reward.get())) return false;
  BotFinger::Tap(super->reward->Find("Window/GetButton"), kPointerId);
  return true;
}

bool UpgradesPlayer::HandleLevelUp() {
  const Levels::LevelsManager* levels = Levels::LevelsManager::Instance();
  if (!levels) return false;
  if (levels->LevelUpPanelShown()) {
    if (levelUpShown_ >= collectAfterSeconds)
      BotFinger::Tap(levels->levelUpPanel->Find("Window/CollectButton"), kPointerId);
    // True is returned even while the wait is still running, so no other habit taps behind the
    // panel.
    return true;
  }
  const UIManager* ui = UIManager::Instance();
  if (!levels->allowLevelUp || (ui && !ui->AllPanelsClosed())) return false;
  return BotFinger::Tap(levels->levelsOnMainScreen.get(), kPointerId);
}

void UpgradesPlayer::Visit() {
  const UpgradesManager* upgrades = UpgradesManager::Instance();
  engine::GameObject* window = upgrades->upgradesPanel->Find("Window");
  engine::GameObject* coins = window->Find("CoinsUpgradesView");
  // If the coins view is not the one showing, the gems view is taken; CheapestAffordable copes
  // with a missing view by returning no row.
  engine::GameObject* view = Shown(coins) ? coins : window->Find("GemsUpgradesView");
  UpgradeUIItem* row = CheapestAffordable(view);
  engine::GameObject* button = row ? BuyButton(*row) : nullptr;
  // Reachability is checked beforehand, since a raw PointerDown is sent here instead of a tap that
  // reports whether it worked.
  if (button && BotFinger::Reachable(button)) {
    Events().PointerDown(kPointerId, engine::CenterOf(button));
    holding_ = true;
    holdFrames_ = 0;
    held_ = row;
    return;
  }
  // Each visit changes tab at most once. If the coins view offers nothing, the gems tab is tapped;
  // if that view offers nothing either, a later look finds tabsTried_ at 1 and leaves.
  if (tabsTried_ == 0) {
    tabsTried_ = 1;
    if (BotFinger::Tap(window->Find(Shown(coins) ? "GemsTab" : "CoinsTab"), kPointerId)) return;
  }
  Leave();
}

void UpgradesPlayer::StepHold() {
  ++holdFrames_;
  const UpgradeUIItem* row = held_.get();
  // The hold ends when the row is gone, the next upgrade can't be paid for, the last level is
  // reached or the frame limit is hit, whichever comes first.
  const bool goOn = row && row->EnoughCoinsToMakeUpgrade() && row->upgrade && !row->upgrade->AtLastLevel() &&
                    holdFrames_ < kMaxHoldFrames;
  if (goOn) return;
  const engine::GameObject* button = row ? BuyButton(*row) : nullptr;
  Events().PointerUp(kPointerId, button ? engine::CenterOf(button) : engine::Vec2{0, 0});
  holding_ = false;
  held_ = nullptr;
}

UpgradeUIItem* UpgradesPlayer::CheapestAffordable(engine::GameObject* view) {
  if (!view) return nullptr;
  UpgradeUIItem* best = nullptr;
  for (UpgradeUIItem* row : view->GetComponentsInChildren<UpgradeUIItem>()) {
    if (!row->upgrade || row->upgrade->AtLastLevel() || !row->EnoughCoinsToMakeUpgrade()) continue;
    // The strict comparison keeps the earlier row on a tie: with costs 300, 120 and 120, the first
    // row at 120 is returned.
    if (!best || row->GetCurrentUpgradeCost() < best->GetCurrentUpgradeCost()) best = row;
  }
  return best;
}

void UpgradesPlayer::Leave() {
  const UpgradesManager* upgrades = UpgradesManager::Instance();
  if (engine::GameObject* window = upgrades->upgradesPanel->Find("Window"))
    BotFinger::Tap(window->Find("BackButton"), kPointerId);
}

#pragma once
// The real scene past the tutorial with the scripted ad service, and the upgrades and levels as a
// player reaches them: the panel, its rows and buy buttons, the level bar and its panel.
#include <string>

#include "game/board/grid/clicker.h"
#include "game/monetisation/ads_manager.h"
#include "game/monetisation/max_manager.h"
#include "game/monetisation/video_watched_effect.h"
#include "game/progression/levels/levels_manager.h"
#include "game/progression/upgrades/upgrade_ui_item.h"
#include "game/progression/upgrades/upgrades_manager.h"
#include "platform/ads/scripted_ad_service.h"
#include "support/first_session_fixture.h"

class ProgressionFixture : public FirstSessionFixture {
 protected:
  // A player past the tutorial; the store may be filled before.
  void StartPlaying(bool simple = false, double coins = 0, bool autoplay = false) {
    store.SetInt(MaxManager::kFirstStartKey, 1);
    StoreOpenLockedCells();
    GameOptions options = DefaultOptions();
    options.ads = platform::AdMode::Scripted;
    options.simple = simple;
    options.autoplay = autoplay;
    StartPastTutorial(options);
    audio = RecordAudio();
    Frames(1);
    ads().ReportInitialized();
    Frames(1);
    LoadVideo();
    Clicker::Instance()->StopTimer();
    SetCoins(coins);
  }
  platform::ScriptedAdService& ads() {
    return *dynamic_cast<platform::ScriptedAdService*>(MaxManager::Instance()->mediation.get());
  }
  void LoadVideo() {
    ads().CompleteLoad(platform::AdFormat::Rewarded, MaxManager::Instance()->rewardedAdUnitId);
    Frames(1);
  }
  // The player sits through the video to its end.
  void WatchVideo() {
    const std::string& id = MaxManager::Instance()->rewardedAdUnitId;
    ads().Display(platform::AdFormat::Rewarded, id);
    ads().Reward(id);
    ads().Hide(platform::AdFormat::Rewarded, id);
    Frames(2);
    LoadVideo();
  }
  void CloseMessage() {
    Seconds(0.6);
    ASSERT_TRUE(Tap(Features::VideoWatchedEffect::Instance()->panel->Find("Window/CloseButton")));
  }
  // Coins set as the game sets them, so the markers follow.
  void SetCoins(double coins) { gm().AddCoins(coins - gm().TotalCoins); }
  void SetGems(double gems) { gm().AddGems(gems - gm().TotalGems); }

  UpgradesManager& upgrades() { return *UpgradesManager::Instance(); }
  Upgrades::UpgradeBase& upgrade(size_t position) { return *UpgradesManager::At(position); }
  UpgradeUIItem& row(size_t position) { return *upgrade(position).UIItem; }
  engine::GameObject* Window() { return upgrades().upgradesPanel->Find("Window"); }
  engine::GameObject* BuyButton(size_t position) { return row(position).gameObject()->Find("BuyButton"); }
  void OpenPanel() {
    ASSERT_TRUE(Tap(scene().FindDeep("UpgradesButton")));
    ASSERT_TRUE(upgrades().PanelShown());
  }
  void ShowGemsTab() { ASSERT_TRUE(Tap(Window()->Find("GemsTab"))); }
  int PurchaseSounds() const { return audio->Count("oneshot", "OnMinionBuy"); }

  Levels::LevelsManager& levels() { return *Levels::LevelsManager::Instance(); }

  engine::RecordingAudioBackend* audio = nullptr;
};

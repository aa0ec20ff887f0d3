#pragma once
// Player levels: every coin the weapons produce is a level point; a full bar waits for a tap and
// opens the level-up panel, which pays coins and X-coins, three times as much after a video.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ui/ui.h"

class RewardEffect;
class UpgradeUIItem;
namespace Features {
class VideoNotAvailableBadge;
}

namespace Levels {

class LevelsManager : public engine::Behaviour {
 public:
  static constexpr int32_t kTableSize = 551;
  static constexpr double kDefaultFactor = 4.5;
  static constexpr float kOldUserDelay = 0.1f;
  static constexpr float kInitDelay = 0.5f;
  static constexpr float kFingerDelay = 20;
  // Counted from zero, so the hint can appear on the levels shown as 1, 2 and 3.
  static constexpr int32_t kLastLevelWithFinger = 2;
  static constexpr float kBarSeconds = 0.25f;
  static constexpr double kRewardPercentOfWeaponUpgrade = 30;
  static constexpr int32_t kVideoFactor = 3;

  static LevelsManager* Instance() { return instance_.get(); }

  double basePoints = 5000;
  // InitExpPoints overwrites this before it computes the table, so the value here does not shape
  // the thresholds.
  double multiplier = static_cast<double>(3.2f);
  std::vector<double> points;
  bool isInitialized = false;
  bool levelsEnabled = true;
  int32_t currentLevel = 0;
  // Progress within the current level only; MoveToLevel starts it again from 0.
  double currentPoints = 0;
  bool allowLevelUp = false;
  // Both reward amounts are set by LevelUp and tripled in place by a watched video.
  double rewardCoins = 0;
  int32_t rewardXCoins = 0;
  bool fingerHelperTimerStarted = false;

  engine::Ref<UpgradeUIItem> betterBoxesUpgrade;
  engine::Ref<engine::Image> progressbar;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::GameObject> badge, badgeAnimObj;
  engine::Ref<engine::GameObject> levelUpPanel;
  engine::Ref<engine::Text> levelText2;
  engine::Ref<engine::Text> coinsRewardText, xCoinsRewardText;
  std::string rewardIconSpr = "coin";
  engine::Ref<engine::GameObject> levelsOnMainScreen;
  engine::Ref<engine::GameObject> fingerHelper;
  engine::Ref<RewardEffect> coinsRewardEffect, xCoinsRewardEffect;
  engine::Ref<engine::Text> coinsRewardEffectText, xCoinsRewardEffectText;
  engine::Ref<Features::VideoNotAvailableBadge> videoNotAvailableBadge;
  engine::Ref<engine::GameObject> buttonTextRectTransform;

  void OnAttached() override;
  void Awake() override;
  void Start() override;
  void Update() override;

  void InitExpPoints(double factor);
  void Init() { InitExpPoints(kDefaultFactor); }
  void EnableLevels();
  void DisableLevels();
  // Only stores the value: the bar is not redrawn and the threshold is not tested until the next
  // accepted AddPoints.
  void SetCurrentPoints(double currPoints) { currentPoints = currPoints; }
  // A level outside the table is logged and brought inside it.
  void SetCurrentLevel(int32_t currLevel);
  double GetCurrentPoints() const { return levelsEnabled ? currentPoints : 0; }
  int32_t GetCurrentLevel() const { return levelsEnabled ? currentLevel : 0; }

  void AddPoints(double pointsValue);
  void OnClick_TapToLevelUp();
  void OnClick_Collect();
  void OnClick_Watch();
  void OnVideoWatched();
  void OnVideoEffectClose();
  void IncreaseCurrentLevelBy(int32_t count);
  static int32_t GrantedLevel(int64_t level);
  void SetLevelForOldUser();
  void ShowFingerHelper();
  void MakeProgressbarFull();
  void LevelUp();
  void IncreaseLevel();

  // Also false when a parent of the panel is hidden, even if the panel itself is active.
  bool LevelUpPanelShown() const { return levelUpPanel && levelUpPanel->activeInHierarchy(); }

 private:
  void ReachThreshold();
  // The bar's hint, while it is due and the idle hint does not point at a pair.
  void ApplyFinger();
  void ShowLevelOnBar();
  void SetBarFill(float fill);
  void MoveToLevel(int32_t level);
  void KeepLevelInTable();
  void MirrorIntoLevelSystem() const;

  bool fingerDue_ = false;
  void PayRewards(double coins, int32_t xCoins);
  void CloseLevelUpPanel();

  static inline engine::Ref<LevelsManager> instance_;
};

}  // namespace Levels

#pragma once
// The achievements list: counts actions, announces each level reached, marks the button, and pays
// the rewards the player collects in the panel. Progress is stored per achievement.
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"
#include "engine/singleton_behaviour.h"
#include "engine/ui/ui.h"
#include "game/progression/achievements/achievement.h"

class Achievements : public engine::SingletonBehaviour<Achievements> {
 public:
  static constexpr float kShowButtonDelay = 0.2f;
  static constexpr float kPopUpSeconds = 2;

  std::vector<Achievement> AchievementsLst;
  std::string BronzeCupSpr = "cup_bronze", SilverCupSpr = "cup_silver", GoldCupSpr = "cup_gold";
  std::string GreenButtonSpr = "button_green", GrayButtonSpr = "button_gray";
  engine::Ref<engine::GameObject> AchievementsButton, ExclamationGO, PopUp;
  engine::Ref<engine::Text> PopUpText;

  // "Achievement_<name>_Points", "_LevelsReached", "_LevelsCollected".
  static constexpr const char* kKeyPrefix = "Achievement_";
  static constexpr const char* kPointsSuffix = "_Points";
  static constexpr const char* kReachedSuffix = "_LevelsReached";
  static constexpr const char* kCollectedSuffix = "_LevelsCollected";
  static std::string PointsKey(AchievementsEnum e);
  static std::string ReachedKey(AchievementsEnum e);
  static std::string CollectedKey(AchievementsEnum e);

  void Awake() override;
  void Start() override;
  void Update() override;
  void Increase(AchievementsEnum achievement);
  void OnClick_GetReward(std::string_view achievement);
  void UpdateAllAchievements();
  void DisplayPopUp(const std::string& achievementName);
  // The older save file's three lists, in list order, as far as they hold values.
  void RestoreFromOlderSave(const std::vector<int32_t>& levels, const std::vector<int32_t>& points,
                            const std::vector<bool>& rewardsWaiting);
  void ResetAllAchievements();
  void IncreaseX10AllPrices();
  void Test_MergerExplorerIncrease();

 private:
  Achievement* Find(AchievementsEnum e);
  void LoadProgress();
  void StoreProgress(const Achievement& a) const;
  void UpdateExclamation();
  void ShowButtonPastTutorial();

  bool buttonDelayOver_ = false;
};

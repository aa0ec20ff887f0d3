#pragma once
// The mystery box: every 300 s a box drops on a free cell; tapped, it shows a weapon a few tiers
// below the best, which a video raises one tier at a time up to a target; closing the panel drops
// a crate of the tier shown.
#include <cstdint>
#include <string>

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/singleton_behaviour.h"
#include "engine/ui/ui.h"

class MysteryBox : public engine::SingletonBehaviour<MysteryBox> {
 public:
  static constexpr float kCloseButtonDelay = 1;
  static constexpr float kHideDelay = 0.5f;
  // The interval starts above this tier index.
  static constexpr int32_t kStartsAboveTier = 2;

  bool Enable = true;
  int32_t _timer = 300;
  float _currTimer = 0;
  bool _activated = false;
  int32_t _currMinionIndex = 0;
  int32_t _maximumMinionIndex = 0;
  engine::Ref<engine::GameObject> MystebyBoxPrefab;
  engine::Ref<engine::GameObject> PanelGO;
  engine::Ref<engine::Text> TitleText, MinionNameText;
  engine::Ref<engine::Animator> PanelAnimator, TitleAnimator;
  engine::Ref<engine::Image> MinionImg;
  engine::Ref<engine::GameObject> UpgradeButtonGO, WatchAdTextGO, UpgradedSuccesfulGO, CloseButtonGO;

  void Update() override;
  void StartTimer();
  void DropMysteryBoxIfAvailable();
  void DropBox();
  void ShowRewardPanel(const std::string& titleText);
  void OnClick_Upgrade();
  void VideoWatchedCallback();
  void OnClick_Close();

 private:
  void ShowTier();
  void ShowUpgraded();
  bool panelOpen_ = false;
};

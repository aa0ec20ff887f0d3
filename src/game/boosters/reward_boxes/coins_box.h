#pragma once
// The coins box: every 220 s a box drops on a free cell; tapped, it pays 40 seconds of production
// at once and offers to triple it for a video.
#include <cstdint>

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/singleton_behaviour.h"
#include "engine/ui/ui.h"

class CoinsBox : public engine::SingletonBehaviour<CoinsBox> {
 public:
  static constexpr float kRewardSeconds = 40;
  static constexpr float kStartDelay = 3;
  static constexpr float kHideDelay = 0.5f;
  // The interval starts from this tier index.
  static constexpr int32_t kStartsFromTier = 5;

  bool Enable = true;
  int32_t _timer = 220;
  float _currTimer = 0;
  bool _activated = false;
  double _coinsReward = 0;
  engine::Ref<engine::GameObject> CoinsBoxPrefab;
  engine::Ref<engine::GameObject> PanelGO, WatchButtonGO, CloseButton;
  engine::Ref<engine::Animator> PanelAnimator;
  engine::Ref<engine::Text> CoinsAmountText;

  void Update() override;
  void StartTimer();
  void StartTimerWithDelay();
  void DropCoinsBoxIsAvailable();
  void DropBox();
  void ShowRewardPanel();
  void OnClick_Watch();
  void VideoWatchedCallback();
  void OnClick_Close();

 private:
  bool tripleAvailable_ = false;
};

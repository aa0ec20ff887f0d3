#pragma once
// The gift in the weapon shop: free once its countdown (90, 120, then 180 s) has run out; a claim
// drops a gift crate on the board.
#include <cstdint>

#include "engine/object.h"
#include "engine/singleton_behaviour.h"
#include "engine/ui/ui.h"

class GiftBox : public engine::SingletonBehaviour<GiftBox> {
 public:
  static constexpr const char* kGiftLevelKey = "GiftLevel";
  static constexpr int32_t kMaxGiftLevel = 2;
  // The countdown starts by itself above this player level.
  static constexpr int32_t kStartsAboveLevel = 5;
  // The gift shows in the shop above this tier index.
  static constexpr int32_t kShownAboveTier = 4;
  // The gift crate holds a weapon this many tiers below the best.
  static constexpr int32_t kTiersBelowBest = 2;

  bool FeatureActivated = true;
  int32_t _giftLevel = 0;
  bool _activated = false;
  float _currTimer = 0;
  engine::Ref<engine::GameObject> GiftPrefab;
  engine::Ref<engine::GameObject> GiftImg, UnlockAtLevelTextGO, ButtonGO, ButtonFreeGO, ButtonTimerGO;
  engine::Ref<engine::Text> TimerText;
  engine::Ref<engine::GameObject> SuccessGiftPanel;

  void Start() override;
  void Update() override;
  void StartIfAvailable();
  void StartTimer();
  int32_t Timer() const;
  void GiftAvailable();
  void GiftNotAvailable();
  void OnShopOpen();
  void OnClick_GetGift();
  void DropGift();
  void OnClick_CloseSuccessPanel();

 private:
  void ShowGiftFace(bool free);
};

#pragma once
// The shop's free weapon: one item at a time can be taken for a rewarded video.
#include <cstdint>

#include "engine/animator.h"
#include "engine/singleton_behaviour.h"
#include "engine/ui/ui.h"
#include "game/board/shop/minion_item.h"

class WatchToGetMinionFromShop : public engine::SingletonBehaviour<WatchToGetMinionFromShop> {
 public:
  static constexpr const char* kSuccessText = "You just received your free ";

  engine::Ref<engine::GameObject> SuccessPanel;
  engine::Ref<engine::Text> DescriptionText;
  engine::Ref<engine::Animator> TitleAnimator;
  engine::Ref<engine::Image> MinionImage;
  int32_t minionIndex = 0;

  // A free weapon earned while the board was full, kept until a cell frees.
  static constexpr const char* kWaitingKey = "ShopFreeWeaponWaiting";
  static constexpr int32_t kNoneWaiting = -1;
  static constexpr double kRestoreMargin = 0.5;  // seconds

  // The free weapon's video pays here.
  void Awake() override;
  void Start() override;
  // The offer shows only while a cell is free; a waiting reward lands as soon as one is.
  void Update() override;

  // With the shop button: the offer moves to the item four tiers below the highest reached.
  void OnClick_OnShopOpen();
  void WatchVideoForMinion(int32_t index);
  void VideoWatchedCallback();
  void OnClick_CloseSuccessPanel();

  int32_t waitingTier() const { return waitingTier_; }

 private:
  void GiveFreeWeapon(int32_t tier);
  void KeepForLater(int32_t tier);
  void ShowOfferWhileACellIsFree();
  static bool BoardRestored();

  engine::Ref<MinionItem> offered_;
  int32_t waitingTier_ = kNoneWaiting;
};

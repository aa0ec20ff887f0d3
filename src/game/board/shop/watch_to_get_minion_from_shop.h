#pragma once
// The shop's free weapon: one item at a time can be taken for a rewarded video.
#include <cstdint>

#include "engine/animator.h"
#include "engine/singleton_behaviour.h"
#include "engine/ui.h"

class WatchToGetMinionFromShop : public engine::SingletonBehaviour<WatchToGetMinionFromShop> {
 public:
  static constexpr const char* kSuccessText = "You just received your free ";

  engine::Ref<engine::GameObject> SuccessPanel;
  engine::Ref<engine::Text> DescriptionText;
  engine::Ref<engine::Animator> TitleAnimator;
  engine::Ref<engine::Image> MinionImage;
  int32_t minionIndex = 0;

  // The free weapon's video pays here.
  void Awake() override;

  // With the shop button: the offer moves to the item four tiers below the highest reached.
  void OnClick_OnShopOpen();
  void WatchVideoForMinion(int32_t index);
  void VideoWatchedCallback();
  void OnClick_CloseSuccessPanel();
};

/*
 * Handles the tap on a coins box: raises the shared tap event, then hands over to the CoinsBox
 * singleton.
 */
#include "game/boosters/reward_boxes/coins_box_crate.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "game/board/grid/crates_manager.h"
#include "game/board/sound/sound_manager.h"
#include "game/boosters/reward_boxes/coins_box.h"
#include "game/boosters/reward_boxes/reward_box_placement.h"

void CoinsBoxCrate::OnClick_Unbox() {
  if (CratesManager* crates = CratesManager::Instance()) crates->onTap.Raise();
  if (auto* coins = CoinsBox::Instance()) coins->ShowRewardPanel();
  RewardBoxes::FreeParentCell(*gameObject());
  SoundManager::Play(Sounds::OpenGiftPanel);
  // Destroyed last, because freeing the cell still needs the object.
  engine::Destroy(gameObject());
}

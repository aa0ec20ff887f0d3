/*
 * Handles the tap on a coins box: it counts towards an achievement, opens the reward panel, frees
 * the cell and removes the box.
 */
#include "game/boosters/reward_boxes/coins_box_crate.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "game/board/sound/sound_manager.h"
#include "game/boosters/reward_boxes/coins_box.h"
#include "game/boosters/reward_boxes/reward_box_placement.h"
#include "game/progression/achievements/achievements.h"

void CoinsBoxCrate::OnClick_Unbox() {
  if (auto* achievements = Achievements::Instance()) achievements->Increase(AchievementsEnum::GottaTapFast);
  if (auto* coins = CoinsBox::Instance()) coins->ShowRewardPanel();
  // Comes before Destroy, as the cell is reached through the box's parent.
  RewardBoxes::FreeParentCell(*gameObject());
  SoundManager::Play(Sounds::OpenGiftPanel);
  engine::Destroy(gameObject());
}

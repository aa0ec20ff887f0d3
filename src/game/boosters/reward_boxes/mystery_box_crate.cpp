/*
 * Handles the tap on a mystery box: raises the tap event, opens the MysteryBox panel under this
 * box's title, frees the cell and counts the opening towards an achievement.
 */
#include "game/boosters/reward_boxes/mystery_box_crate.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "game/board/grid/crates_manager.h"
#include "game/board/sound/sound_manager.h"
#include "game/boosters/reward_boxes/mystery_box.h"
#include "game/boosters/reward_boxes/reward_box_placement.h"
#include "game/progression/achievements/achievements.h"

void MysteryBoxCrate::OnClick_Unbox() {
  if (CratesManager* crates = CratesManager::Instance()) crates->onTap.Raise();
  if (auto* mystery = MysteryBox::Instance()) mystery->ShowRewardPanel(_titleText);
  RewardBoxes::FreeParentCell(*gameObject());
  SoundManager::Play(Sounds::OpenGiftPanel);
  if (auto* achievements = Achievements::Instance()) achievements->Increase(AchievementsEnum::MysteryHero);
  // Destroyed last, since the steps above still use this object's title and cell.
  engine::Destroy(gameObject());
}

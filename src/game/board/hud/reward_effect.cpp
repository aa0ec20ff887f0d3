/*
 * Pays a reward at the end of a chain of callbacks: Fly starts the icon's movement, its arrival
 * calls the coin or gem count-up, and the end of the count-up adds the amount to the GameManager.
 * Fly is common to both currencies and receives the arrival step as a member pointer. The amount
 * waits in the shared field rewardAmount until it is paid, so flights must not overlap; canPlay
 * sees to that.
 */
#include "game/board/hud/reward_effect.h"

#include "engine/log.h"
#include "game/board/grid/game_anims.h"
#include "game/board/hud/ui_manager.h"
#include "game/board/sound/sound_manager.h"
#include "game/board/state/game_manager.h"

void RewardEffect::PlayRewardEffect(double reward) { Fly(reward, &RewardEffect::CountUpCoins); }

void RewardEffect::PlayRewardEffectXCoins(int32_t reward) { Fly(reward, &RewardEffect::CountUpGems); }

void RewardEffect::Fly(double reward, void (RewardEffect::*onArrived)()) {
  if (!canPlay) return;
  // The guard closes before the set-up check, so a request that fails there also blocks the next
  // ones for 3 seconds.
  canPlay = false;
  Invoke("CanPlay", kGuardSeconds, [this] { canPlay = true; });
  if (!rewardCoinGO || !startPos || !endPos) {
    engine::Log::Error("REWARD EFFECT NOT SET UP!");
    return;
  }
  rewardCoinGO->SetActive(false);
  rewardAmount = reward;
  // The callback may run after this object is destroyed; the Ref lets it notice that and do
  // nothing.
  engine::Ref<RewardEffect> self(this);
  GameAnims::moveLabelAnimation(*rewardCoinGO, gameObject()->parent(), totalCoinsParent.get(),
                                startPos->transform().localPosition(), endPos->transform().localPosition(),
                                kFlightSeconds, [self, onArrived] {
                                  if (self) (self.get()->*onArrived)();
                                });
}

// Counts the label up first and pays afterwards: with 100 coins and a reward of 50 the text runs
// from 100 to 150, and AddCoins(50) then brings the total into line. If either manager is missing,
// nothing is counted or paid.
void RewardEffect::CountUpCoins() {
  SoundManager::Play(Sounds::AchievementGetReward);
  GameManager* game = GameManager::Instance();
  UIManager* ui = UIManager::Instance();
  if (!game || !ui) return;
  engine::Ref<RewardEffect> self(this);
  GameAnims::lerpTextLabel(
      ui->TotalCoinsText.get(), game->TotalCoins, game->TotalCoins + rewardAmount, true,
      [self] {
        // The GameManager is looked up again because it may have gone while the label was
        // counting.
        if (self && GameManager::Instance()) GameManager::Instance()->AddCoins(self->rewardAmount);
      },
      kCoinsCountUpEnd);
}

void RewardEffect::CountUpGems() {
  GameManager* game = GameManager::Instance();
  UIManager* ui = UIManager::Instance();
  if (!game || !ui) return;
  engine::Ref<RewardEffect> self(this);
  GameAnims::lerpTextLabel(
      ui->TotalGemsText.get(), game->TotalGems, game->TotalGems + rewardAmount, true,
      [self] {
        if (self && GameManager::Instance()) GameManager::Instance()->AddGems(self->rewardAmount);
      },
      kGemsCountUpEnd);
}

void RewardEffect::SetStartPositionAndDisplayCoinWithDelay(float delay) {
  Invoke("SetStartPositionAndDisplayCoin", delay, [this] { SetStartPositionAndDisplayCoin(); });
}

// Shows the waiting icon at its starting point before a flight; Fly hides it again when it begins.
void RewardEffect::SetStartPositionAndDisplayCoin() {
  if (!rewardCoinGO || !startPos) return;
  rewardCoinGO->SetActive(true);
  rewardCoinGO->SetSiblingIndex(kIconSiblingIndex);
  rewardCoinGO->transform().SetPosition(startPos->transform().position());
}

/*
 * Both looks use the same image: the tint alone decides, white leaving the sprite its own colours
 * and opaque black keeping only its outline.
 */
#include "game/progression/daily_reward/reward.h"

#include "engine/game_object.h"

namespace DailyReward {

void Reward::MarkRewardWasGiven(const std::string& sprite) {
  if (minionImage) {
    minionImage->sprite = sprite;
    minionImage->color = engine::Color::White();
  }
  if (question) question->SetActive(false);
}

void Reward::SetReward(const std::string& sprite) {
  if (minionImage) {
    minionImage->sprite = sprite;
    minionImage->color = engine::Color{0, 0, 0, 1};
  }
  if (question) question->SetActive(true);
}

}  // namespace DailyReward

/*
 * Holds a coin amount, writes it on the reward's texts, and on a tap passes itself to the reward
 * policy found on its parent object.
 */
#include "game/boosters/pick_a_box/box.h"

#include "engine/game_object.h"
#include "engine/ui/ui.h"
#include "game/board/sound/sound_manager.h"
#include "game/board/state/utilities.h"
#include "game/boosters/pick_a_box/i_reward.h"

namespace PickABoxMinigame {

IReward* FindReward(const engine::GameObject* o) {
  if (o == nullptr) return nullptr;
  for (const auto& c : o->components())
    if (auto* reward = dynamic_cast<IReward*>(c.get())) return reward;
  return nullptr;
}

void Box::SetReward(std::any value) {
  // Only an exact double is accepted; an int, a float or an empty value gives 0 coins.
  const double* coins = std::any_cast<double>(&value);
  coinsReward = coins ? *coins : 0;
  if (!reward) return;
  for (int i = 0; i < reward->childCount(); ++i)
    if (auto* text = reward->GetChild(i)->GetComponent<engine::Text>())
      text->text = Utilities::NiceCurrencyFormat(coinsReward, 2);
}

void Box::OnGameStart() {
  // Each round starts with the reward shrunk to nothing and the box at full size, undoing what the
  // last round left.
  if (reward) reward->transform().localScale = {0, 0};
  gameObject()->transform().localScale = {1, 1};
  Invoke("BounceWithDelay", kBounceDelay, [this] { BounceWithDelay(); });
}

void Box::BounceWithDelay() {
  if (!animator) return;
  animator->SetEnabled(true);
  animator->SetTrigger("Start");
}

void Box::OnPick() {
  if (IReward* rewardPolicy = FindReward(gameObject()->parent())) rewardPolicy->GiveRewardToUser(this);
  SoundManager::Play(Sounds::BoxOpen);
}

}  // namespace PickABoxMinigame

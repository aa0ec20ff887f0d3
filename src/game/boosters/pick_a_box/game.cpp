/*
 * Each enabling runs a whole round setup in a fixed order. The boxes are collected first because
 * the reward policy copies the list when it deals, and its reset then walks that copy.
 */
#include "game/boosters/pick_a_box/game.h"

#include "engine/game_object.h"

namespace PickABoxMinigame {

void Game::OnEnable() {
  SetBoxesList();
  SetRewardsToBoxes();
  NullifySettings();
  StartTheGame();
}

void Game::SetBoxesList() {
  boxesLst.clear();
  for (int i = 0; i < gameObject()->childCount(); ++i)
    for (const auto& c : gameObject()->GetChild(i)->components())
      if (auto* box = dynamic_cast<IBox*>(c.get())) {
        boxesLst.push_back(box);
        // Stops at the first match, so a child is listed at most once.
        break;
      }
}

void Game::SetRewardsToBoxes() {
  reward = FindReward(gameObject());
  if (reward) reward->SetRewardsToBoxes(boxesLst);
}

void Game::NullifySettings() {
  if (reward) reward->NullifySettings();
}

void Game::StartTheGame() {
  for (IBox* box : boxesLst) box->OnGameStart();
}

}  // namespace PickABoxMinigame

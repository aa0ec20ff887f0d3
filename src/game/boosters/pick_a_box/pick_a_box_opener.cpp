/*
 * Checks on each frame whether the game may be offered, shows or hides the button to match and
 * runs the cooldown, which a click starts again.
 */
#include "game/boosters/pick_a_box/pick_a_box_opener.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/time.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/sound/sound_manager.h"
#include "game/board/state/utilities.h"
#include "game/board/tutorial/tutorial_manager.h"

namespace PickABoxMinigame {

void PickABoxOpener::Update() {
  const MinionsManager* minions = MinionsManager::Instance();
  const bool offered = TutorialManager::Finished() && minions != nullptr && minions->LastUnlockedMinion >= kFromTier;
  if (button && button->activeSelf() != offered) button->SetActive(offered);
  if (!offered) return;
  // Runs down only while the game is offered, and stops at exactly 0.
  if (cooldown > 0) cooldown = std::max(0.f, cooldown - engine::Time::deltaTime());
  if (caption) caption->text = Ready() ? "PLAY!" : Utilities::FloatToTime(cooldown, "#0:00");
}

void PickABoxOpener::OnClick_Open() {
  if (!Ready() || !panel || panel->activeSelf()) return;
  cooldown = kCooldownSeconds;
  panel->SetActive(true);
  // Showing the game object deals a new round.
  if (game) {
    // Closing hides the panel and may leave this object active in itself, so it is switched off
    // first to make the switch on count as a new showing.
    game->SetActive(false);
    game->SetActive(true);
  }
  SoundManager::Play(Sounds::OpenPanel);
}

}  // namespace PickABoxMinigame

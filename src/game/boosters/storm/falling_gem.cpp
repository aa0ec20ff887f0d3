#include "game/boosters/storm/falling_gem.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "game/board/state/game_manager.h"

namespace GemsRain {

void FallingGem::OnClick_Collect() {
  if (auto* gm = GameManager::Instance()) gm->AddGems(1);
  // Gone from the screen at once, so a second tap in the same frame finds nothing.
  gameObject()->SetActive(false);
  engine::Destroy(gameObject());
}

}  // namespace GemsRain

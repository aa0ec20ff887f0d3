#include "game/board/tutorial/finger_helper.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "game/board/grid/map.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/hud/ui_manager.h"
#include "game/board/tutorial/tutorial_manager.h"

void FingerHelper::Update() {
  // Any touch is the player acting: the idle count starts again.
  if (engine::Engine::HasCurrent() && engine::Engine::Current().eventSystem().pointerCount() > 0) ResetFingerTimer();
  if (!HintAllowed()) {
    if (FingerGO) FingerGO->SetActive(false);
    return;
  }
  fingerTimer += engine::Time::deltaTime();
  if (fingerTimer > kIdleSeconds && FingerGO) FingerGO->SetActive(true);
}

void FingerHelper::ResetFingerTimer() {
  fingerTimer = 0;
  if (FingerGO) FingerGO->SetActive(false);
}

bool FingerHelper::HintAllowed() const {
  const MinionsManager* minions = MinionsManager::Instance();
  const Map* map = Map::Instance();
  const UIManager* ui = UIManager::Instance();
  return minions && minions->LastUnlockedMinion <= kLastHintedTier && TutorialManager::Finished() && map &&
         map->IsFreeCellAvailable() && (!ui || ui->AllPanelsClosed());
}

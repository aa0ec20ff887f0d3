#include "game/devtools/waiting_box.h"

#include "engine/engine.h"
#include "engine/scene.h"
#include "game/board/hud/ui_manager.h"
#include "game/boosters/event_boxes/game_event_object.h"
#include "game/devtools/bot_finger.h"
#include "game/devtools/video_budget.h"

bool BoxWaitsOnBoard() {
  if (!VideoBudget::AllowsVideo()) return false;
  // A box under an open panel waits for that panel to close; one under anything else cannot be reached.
  const UIManager* ui = UIManager::Instance();
  const bool panelOpen = ui && !ui->AllPanelsClosed();
  for (const GameEvents::GameEventObject* box : engine::ActiveScene().FindObjectsOfType<GameEvents::GameEventObject>())
    if (!box->IsRemoving() && (panelOpen || BotFinger::Reachable(box->gameObject()))) return true;
  return false;
}

#pragma once
// The objects every feature builder hangs its parts on.
#include "engine/engine.h"
#include "game/ui/game_options.h"

struct SceneRoots {
  engine::Scene& scene;
  const GameOptions& options;
  engine::GameObject* managers;  // single-instance components, one object each
  engine::GameObject* canvas;    // the 720 x 1280 screen
  engine::GameObject* board;     // the merge board
  engine::GameObject* hud;       // counters and buttons over the board
  engine::GameObject* panels;    // pop-up panels, above the HUD
  engine::GameObject* overlay;   // effects and ads, above everything
  bool simple;
};

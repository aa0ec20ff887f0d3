#pragma once
// Assembles the game scenes: every object, template and component, their references and tunable values.
#include "engine/engine.h"
#include "game/scene/game_options.h"

inline constexpr const char* kMainScene = "Main";
inline constexpr const char* kSimpleScene = "Main_SimpleVersion";

// The objects every feature builder hangs its parts on.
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

void BuildGameScene(engine::Scene& scene, const GameOptions& options, bool simple);
void RegisterGameScenes(engine::Engine& engine, const GameOptions& options);

#pragma once
// Assembles the game scenes: every object, template and component, their references and tunable values.
#include "engine/engine.h"
#include "game/config/first_scene.h"
#include "game/ui/game_options.h"
#include "game/ui/scene_roots.h"

void BuildGameScene(engine::Scene& scene, const GameOptions& options, bool simple);
void RegisterGameScenes(engine::Engine& engine, const GameOptions& options);

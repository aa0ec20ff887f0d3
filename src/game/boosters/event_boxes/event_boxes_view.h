#pragma once
#include "engine/game_object.h"
#include "game/boosters/event_boxes/event_type.h"
#include "game/ui/scene_roots.h"

// The event boxes: their templates, the spawner, the box panel, and the round boosters of the
// simplified version.
void BuildEventBoxes(SceneRoots& roots);

// The object the box spawners and managers share.
engine::GameObject* GameEventsObject(SceneRoots& roots);
// A box template of one kind: glowing on its cell, with a lifetime bar when `lifetimeBar`.
GameEvents::GameEvent* BoxTemplate(SceneRoots& roots, const char* name, GameEvents::EventType kind,
                                   const std::string& sprite, bool lifetimeBar);

#pragma once
#include "game/ui/scene_roots.h"

// The tickets: the top counter, the tickets button, the tickets panel with its free claim and
// ticket video, and the panel that counts granted tickets in.
void BuildTickets(SceneRoots& roots);

// The object the tickets and their boosters share.
engine::GameObject* TicketsObject(SceneRoots& roots);

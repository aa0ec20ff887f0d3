#pragma once
#include "game/ui/scene_roots.h"

// The configuration reader, its handler, the A/B tests and the documents' sources, in the managers.
void BuildConfiguration(SceneRoots& roots);
// Points the handler at the components its values reach, once every feature is built.
void WireConfiguration(SceneRoots& roots);

#pragma once
#include "game/scene/scene_roots.h"

namespace platform {
class LinkOpener;
}

// The promotion kit, made once per process when its base address is set, kept across scene loads.
void BuildCrossPromo(SceneRoots& roots);
// The opener store pages go through (the window sets the platform's; tests a recorder).
void SetCrossPromoLinkOpener(platform::LinkOpener* opener);

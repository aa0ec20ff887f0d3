#pragma once
#include "game/ui/scene_roots.h"

namespace platform {
class LinkOpener;
}

// The promotion kit, made once per process when its base address is set, kept across scene loads.
void BuildCrossPromo(SceneRoots& roots);
// A test's recorder for store pages; nullptr (the default) leaves them to the platform's opener.
void SetCrossPromoLinkOpener(platform::LinkOpener* opener);

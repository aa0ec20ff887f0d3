#pragma once
// The ad layer, the video dispatcher, the interstitial rules, the video buttons and the after-video
// message, with their panels.
#include "engine/game_object.h"
#include "game/monetisation/video_not_available_badge.h"
#include "game/ui/scene_roots.h"

void BuildAds(SceneRoots& roots);

// Puts the no-video badge on a panel that carries a video button; it shows while the panel is
// open, no video is ready and the scene is more than 5 s old.
Features::VideoNotAvailableBadge* AddVideoNotAvailableBadge(engine::GameObject* panel, engine::Vec2 position);

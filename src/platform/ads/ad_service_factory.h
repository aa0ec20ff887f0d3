#pragma once
// Picks the ad service for a run: the local one in the mode's behaviour, or the scripted one for tests.
#include "engine/game_object.h"
#include "platform/ads/ad_mediation.h"
#include "platform/ads/ad_mode.h"

namespace platform {

AdMediation* AddAdService(engine::GameObject* host, AdMode mode);

}  // namespace platform

#pragma once
// Picks the ad service for a run: the local one in its "normal", "instant", "none" or "flaky"
// behaviour, or "scripted" for tests.
#include <string_view>

#include "engine/game_object.h"
#include "platform/ads/ad_mediation.h"

namespace platform {

AdMediation* AddAdService(engine::GameObject* host, std::string_view mode);

}  // namespace platform

#pragma once
// The regions where personalised ads need the player's consent first (the EEA, the UK and
// Switzerland), as the consent package and the ad service each judge it.
#include <string_view>

namespace platform {

bool IsConsentRegion(std::string_view regionCode);

}  // namespace platform

#pragma once
// A configuration document holding what documents set in `config`: the keys they set and the tests.
#include <string>

#include "game/config/parse_json.h"

namespace Configuration {

std::string DocumentText(const parseJSON& config);

}  // namespace Configuration

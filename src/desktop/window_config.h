#pragma once
// What the window plays and for how long; the program settles it from the command line.
#include <optional>
#include <string>

#include "game/scene/game_session.h"

namespace desktop {

struct WindowConfig {
  GameSession::Config session;
  std::optional<double> seconds;  // close by itself after this long
  std::string dumpUi;             // where to write the UI dump on closing; empty: none
};

}  // namespace desktop

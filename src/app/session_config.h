#pragma once
// The one place where what a run plays follows from the command line: every default that depends on
// whether the run has a window is settled here.
#include "app/options.h"
#include "game/scene/game_session.h"

GameSession::Config SessionConfig(const AppOptions& options);

#ifdef IA_HAVE_DESKTOP
#include "desktop/window_config.h"

desktop::WindowConfig WindowConfigFor(const AppOptions& options);
#endif

#pragma once
// Headless frames at the game's frame rate in real time, so web requests, downloads and their retries
// meet the game's time as they would in play.
#include <functional>

#include "game/scene/game_session.h"

// Called after each frame with the frame's own duration in milliseconds.
using FrameObserver = std::function<void(double frameMs)>;

// Plays `seconds` of frames of 1/40 s, each started when it is due on the steady clock.
void RunPaced(GameSession& session, double seconds, const FrameObserver& observer = {});

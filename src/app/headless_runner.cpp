#include "app/headless_runner.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

#include "app/session_config.h"
#include "engine/application.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/ui/ui_dump.h"
#include "game/scene/game_session.h"
#include "game/scene/game_summary.h"

namespace {

// Frames of 1/40 s, each started when it is due on the steady clock, so web requests, downloads and
// their retries meet the game's time as they would in play.
void RunPaced(GameSession& session, double seconds) {
  using Clock = std::chrono::steady_clock;
  const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(GameSession::kFrame));
  const long frames = std::lround(seconds / GameSession::kFrame);
  auto due = Clock::now();
  for (long i = 0; i < frames && !engine::Application::quitRequested; ++i) {
    session.Frame();
    due += frame;
    if (due < Clock::now()) due = Clock::now();  // behind: carry on, do not rush frames
    std::this_thread::sleep_until(due);
  }
}

}  // namespace

int RunHeadless(const AppOptions& options) {
  const auto wallStart = std::chrono::steady_clock::now();
  GameSession session(SessionConfig(options));

  const double seconds = options.seconds.value_or(60);
  if (options.realtime)
    RunPaced(session, seconds);
  else
    session.RunSeconds(seconds);
  session.Close();

  GameSummary summary = Summarize(session);
  summary.wallMs = static_cast<long>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - wallStart).count());
  if (!options.dumpUi.empty() && !engine::WriteFileAtomic(options.dumpUi, engine::DumpUi(session.scene())))
    engine::Log::Error("Could not write the UI dump to " + options.dumpUi);
  std::printf("%s\n", ToJsonLine(summary).c_str());
  std::fflush(stdout);
  return 0;
}

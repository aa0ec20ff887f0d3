/*
 * Plays one session for the requested time, closes it, then prints its summary as one line on
 * standard output. The session object must outlive Close, because the summary and the UI dump
 * still read from it.
 */
#include "app/headless_runner.h"

#include <chrono>
#include <cstdio>

#include "app/paced_run.h"
#include "app/session_config.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/ui/ui_dump.h"
#include "game/scene/game_session.h"
#include "game/scene/game_summary.h"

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
  // The time covers building the session through closing it, not the UI dump.
  summary.wallMs = static_cast<long>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - wallStart).count());
  // A failed dump is only logged; the exit code stays 0.
  if (!options.dumpUi.empty() && !engine::WriteFileAtomic(options.dumpUi, engine::DumpUi(session.scene())))
    engine::Log::Error("Could not write the UI dump to " + options.dumpUi);
  std::printf("%s\n", ToJsonLine(summary).c_str());
  std::fflush(stdout);
  return 0;
}

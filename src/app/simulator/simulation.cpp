/*
 * Plays a game session by session on a simulated calendar and records what happens. RunSimulation
 * prepares the data folder, then a Simulation plays the sessions from PlanSessions in order, each
 * in a new GameSession on that same folder. Within a session the frames advance the game, while
 * milestones, timeline rows and progress reports are taken at fixed frame counts. The counters,
 * the milestone watch and the running totals outlive the sessions, so the figures run on across
 * them.
 */
#include "app/simulator/simulation.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <system_error>

#include "app/simulator/play_counters.h"
#include "engine/log.h"
#include "engine/time.h"
#include "game/scene/game_session.h"

namespace {

constexpr long kFramesPerMinute = 2400;  // 60 s of frames of 1/40 s
constexpr long kFramesPerLook = 40;      // milestones are looked for every second of play

struct PlannedSession {
  engine::DateTime start;  // local
  double minutes = 0;
};

std::vector<PlannedSession> PlanSessions(const SimulationOptions& options) {
  const PlayHabits habits = HabitsOf(options.profile);
  // A profile without session hours plays without a break: one session over the whole span, so 2
  // days give 2 * 24 * 60 = 2880 minutes.
  if (habits.sessionHours.empty()) return {{options.firstDay, options.days * 24.0 * 60.0}};
  std::vector<PlannedSession> sessions;
  for (int day = 0; day < options.days; ++day)
    for (const double hour : habits.sessionHours)
      sessions.push_back({options.firstDay + engine::TimeSpan::FromDays(day) + engine::TimeSpan::FromHours(hour),
                          habits.sessionMinutes});
  return sessions;
}

// Each session draws its own numbers, the same ones at every run of the same seed.
uint32_t SessionSeed(uint32_t seed, int session) {
  // Seed and session number fill separate halves, so no two pairs start out alike; the steps below
  // mix the halves before 32 bits are returned.
  uint64_t x = (static_cast<uint64_t>(seed) << 32) + static_cast<uint64_t>(session);
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return static_cast<uint32_t>(x ^ (x >> 31));
}

std::string LocalDateText(const engine::DateTime& local) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", local.Year(), local.Month(), local.Day(),
                local.Hour(), local.Minute(), local.Second());
  return text;
}

class Simulation {
 public:
  Simulation(const SimulationOptions& options, const SimulationProgressFn& progress)
      : options_(options),
        habits_(HabitsOf(options.profile)),
        progress_(progress),
        totalMinutes_(PlayMinutesOf(options)) {}

  SimulationResult Run() {
    for (const PlannedSession& planned : PlanSessions(options_)) PlaySession(planned);
    return std::move(result_);
  }

 private:
  GameSession::Config SessionConfig(const PlannedSession& planned) const {
    GameSession::Config config;
    config.options.headless = true;
    config.options.autoplay = true;
    config.options.autoplayVideos = habits_.videosPerSession;
    config.options.ads = habits_.ads;
    config.options.configFile = options_.configFile.string();
    config.dataDir = options_.dataDir;
    config.seed = SessionSeed(options_.seed, result_.sessions);
    config.start = planned.start;
    return config;
  }

  void PlaySession(const PlannedSession& planned) {
    // Counted first, because the seed and the rows take the session's number from here, starting
    // at 1.
    ++result_.sessions;
    GameSession session(SessionConfig(planned));
    counters_.WatchAdService();
    const double minutesBefore = minutesDone_;
    const long frames = std::lround(planned.minutes * kFramesPerMinute);
    for (long frame = 1; frame <= frames; ++frame) {
      session.Frame();
      // Derived from the frame number instead of summed up, so rounding errors do not pile up over
      // thousands of frames.
      minutesDone_ = minutesBefore + static_cast<double>(frame) / kFramesPerMinute;
      if (frame % kFramesPerLook == 0) LookForMilestones(session);
      // 2400 is a multiple of 40, so at a full minute the milestones have been looked for before
      // the row is taken.
      if (frame % kFramesPerMinute == 0) {
        result_.timeline.push_back({MomentOf(session), false, ReadGameState(session.scene(), counters_)});
        ReportProgress(session);
      }
    }
    // The session's last state, as the player leaves it.
    result_.timeline.push_back({MomentOf(session), true, ReadGameState(session.scene(), counters_)});
    // MomentOf adds the current session's time to this sum, so it may grow only after the
    // session's last row; any earlier, that time would count twice.
    gameSecondsBefore_ += engine::Time::time();
    session.Close();
  }

  void LookForMilestones(GameSession& session) {
    const ProgressMarks marks = ReadProgressMarks(counters_);
    // The moment, with its formatted date, is built only when there is news.
    if (watch_.HasNews(marks)) watch_.Look(marks, MomentOf(session), result_.milestones);
  }

  engine::DateTime LocalNow(GameSession& session) const { return session.manualClock()->UtcNow().ToLocalTime(); }

  PlayMoment MomentOf(GameSession& session) const {
    const engine::DateTime local = LocalNow(session);
    return {LocalDateText(local), (local - options_.firstDay).TotalDays(), result_.sessions, minutesDone_,
            gameSecondsBefore_ + engine::Time::time()};
  }

  void ReportProgress(GameSession& session) const {
    if (!progress_) return;
    const double days = (LocalNow(session) - options_.firstDay).TotalDays();
    // A session can run past the last midnight, so the days are capped at the total. With no
    // planned play the fraction is 1, which avoids a division by zero.
    progress_({std::min(days, static_cast<double>(options_.days)), options_.days,
               totalMinutes_ > 0 ? minutesDone_ / totalMinutes_ : 1});
  }

  // Held by reference, like the callback below: both must outlive this object.
  const SimulationOptions& options_;
  const PlayHabits habits_;
  const SimulationProgressFn& progress_;
  PlayCounters counters_;
  MilestoneWatch watch_;
  SimulationResult result_;
  const double totalMinutes_;
  double minutesDone_ = 0;
  double gameSecondsBefore_ = 0;
};

}  // namespace

double PlayMinutesOf(const SimulationOptions& options) {
  double minutes = 0;
  for (const PlannedSession& planned : PlanSessions(options)) minutes += planned.minutes;
  return minutes;
}

SimulationResult RunSimulation(const SimulationOptions& options, const SimulationProgressFn& progress) {
  if (options.dataDir.empty() || options.days < 1) {
    engine::Log::Error("A simulation needs a data folder and at least one day");
    return {};
  }
  std::error_code ec;
  std::filesystem::remove_all(options.dataDir, ec);
  std::filesystem::create_directories(options.dataDir, ec);
  if (ec) {
    engine::Log::Error("Could not make the simulation's data folder " + options.dataDir.string() + ": " + ec.message());
    return {};
  }
  return Simulation(options, progress).Run();
}

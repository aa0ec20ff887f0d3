#pragma once
// One running game: the engine, its store, its clock and the loaded scene. The program, the window,
// the tests and the benchmarks all play through this.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/date_time.h"
#include "engine/engine.h"
#include "engine/store/prefs.h"
#include "game/ui/game_options.h"

class GameSession {
 public:
  struct Config {
    GameOptions options;
    // The data folder; the store is prefs.sqlite3 in it unless memoryPrefs is set.
    std::filesystem::path dataDir;
    bool memoryPrefs = false;
    // A store prepared by the caller (tests); takes precedence over the two above.
    engine::PrefsStore* prefs = nullptr;
    std::optional<uint32_t> seed;
    // Headless runs and tests use a manual clock from this moment (default: now); the window, the real clock.
    bool realClock = false;
    std::optional<engine::DateTime> start;
  };

  explicit GameSession(Config config);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  static constexpr double kFrame = 1.0 / 40.0;

  engine::Engine& engine() { return *engine_; }
  engine::Scene& scene() { return engine_->scene(); }
  engine::EventSystem& events() { return engine_->eventSystem(); }
  engine::ManualClock* manualClock() { return clock_.get(); }
  const Config& config() const { return config_; }

  // One frame; a manual clock advances with it.
  void Frame(double seconds = kFrame);
  void RunSeconds(double seconds, double frame = kFrame);
  // As a player leaving: pause, then quit.
  void Close();

 private:
  Config config_;
  std::unique_ptr<engine::PrefsStore> ownedPrefs_;
  std::unique_ptr<engine::ManualClock> clock_;
  std::unique_ptr<engine::Engine> engine_;
  bool closed_ = false;
};

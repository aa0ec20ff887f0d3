/*
 * Brings up one run in the constructor and then steps it frame by frame. The store, the clock and
 * the random generator are process-wide, so they are installed before the first scene is loaded
 * and its builders read them. The destructor takes them down in the opposite order, engine first.
 */
#include "game/scene/game_session.h"

#include <cmath>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/random.h"
#include "game/board/save/save.h"
#include "game/board/state/game_math.h"
#include "game/config/first_scene.h"
#include "game/scene/main_scene.h"

GameSession::GameSession(Config config) : config_(std::move(config)) {
  if (!config_.dataDir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(config_.dataDir, ec);
    engine::DataFolder::Set(config_.dataDir);
  }
  if (config_.prefs) {
    engine::Prefs::Use(config_.prefs);
  } else if (config_.memoryPrefs || config_.dataDir.empty()) {
    ownedPrefs_ = std::make_unique<engine::MemoryPrefsStore>();
    engine::Prefs::Use(ownedPrefs_.get());
  } else {
    const std::filesystem::path file = config_.dataDir / engine::SqlitePrefsStore::FileName;
    ownedPrefs_ = engine::SqlitePrefsStore::Open(file);
    if (!ownedPrefs_) {
      // Play on, but say that nothing will be kept; a file that could not be read is never written over.
      engine::Log::Error(engine::LogCategory{"save"},
                         "The save store could not be opened; this session will not be saved");
      std::error_code ec;
      // A file that is there but would not open is marked as unreadable; if there is none, the
      // question is whether one could be written.
      const bool unread = std::filesystem::exists(file, ec);
      ownedPrefs_ = std::make_unique<engine::MemoryPrefsStore>(
          unread || !engine::SqlitePrefsStore::CanWrite(file),
          unread ? engine::StoreTrouble::CannotRead : engine::StoreTrouble::None);
    }
    engine::Prefs::Use(ownedPrefs_.get());
  }
  // Must follow Prefs::Use, since the mark goes on the store just installed.
  if (Save::StoreIsNewer()) engine::Prefs::Current()->MarkNewerFormat();
  if (!config_.realClock) {
    clock_ = std::make_unique<engine::ManualClock>(config_.start ? config_.start->ToUniversalTime()
                                                                 : engine::SystemClock().UtcNow());
    engine::Clock::SetCurrent(clock_.get());
  } else {
    engine::Clock::SetCurrent(nullptr);
  }
  // Seeded before the scene is built, so that rolls made while building repeat as well.
  if (config_.seed) engine::Random::InitState(*config_.seed);
  // A session is a start of the program: the production table keeps rarity factors across a scene
  // reload only, never from an earlier game in the same process.
  GameMath::Clear();

  engine_ = std::make_unique<engine::Engine>();
  RegisterGameScenes(*engine_, config_.options);
  engine_->LoadScene(Configuration::StartsSimplified(config_.options) ? kSimpleScene : kMainScene);
}

GameSession::~GameSession() {
  // Goes first, so that whatever the scene still reads or saves while it is torn down finds the
  // store and the clock in place.
  engine_.reset();
  if (clock_) engine::Clock::SetCurrent(nullptr);
  // A store that someone else has installed since then is left alone.
  if (engine::Prefs::Current() == ownedPrefs_.get() || engine::Prefs::Current() == config_.prefs)
    engine::Prefs::Use(nullptr);
}

void GameSession::Frame(double seconds) {
  // The clock moves before the step, so the frame sees the time at its end.
  if (clock_) clock_->Advance(seconds);
  engine_->Step(seconds);
}

void GameSession::RunSeconds(double seconds, double frame) {
  // Rounded to whole frames: 1 second at 1/40 gives 40 despite float error, and 0.06 at 0.025
  // gives 2.4, so 2.
  const long frames = std::lround(seconds / frame);
  for (long i = 0; i < frames; ++i) Frame(frame);
}

void GameSession::Close() {
  if (closed_) return;
  closed_ = true;
  engine_->Pause(true);
  engine_->Quit();
}

#pragma once
// The real game scene, headless, on an in-memory store, a manual clock and a temporary data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/audio.h"
#include "engine/log.h"
#include "engine/store/prefs.h"
#include "engine/wiring_check.h"
#include "game/board/tutorial/tutorial_manager.h"
#include "game/scene/game_session.h"
#include "platform/locale/locale_info.h"
#include "platform/notifications/recording_notification_service.h"
#include "platform/share/recording_share_sheet.h"
#include "platform/url/recording_link_opener.h"
#include "support/temp_dir.h"

class GameFixture : public ::testing::Test {
 protected:
  // Outside services are recorded, never started; the player is in the US unless a test says otherwise.
  GameFixture() {
    platform::LocaleInfo::Use(platform::LocaleInfo{});
    platform::LinkOpener::Use(&links);
    platform::NotificationService::Use(&reminders);
    platform::ShareSheet::Use(&shares);
  }
  ~GameFixture() override {
    platform::LinkOpener::Use(nullptr);
    platform::NotificationService::Use(nullptr);
    platform::ShareSheet::Use(nullptr);
  }
  // Builds the scene; a test may fill `store` (a finished tutorial, a saved board) before calling it.
  void StartGame(GameOptions options = DefaultOptions()) {
    GameSession::Config c;
    c.options = options;
    c.dataDir = dir.path();
    c.prefs = prefs;
    c.seed = 12345;
    c.start = engine::DateTime::FromCivil(2026, 6, 1, 12, 0, 0, engine::DateTimeKind::Utc);
    session = std::make_unique<GameSession>(c);
    engine::wiring::TakeMissing();
    engine::wiring::Watch(true);
  }
  static GameOptions DefaultOptions() {
    GameOptions o;
    o.headless = true;
    o.ads = platform::AdMode::Instant;
    return o;
  }
  // The game of a player who finished the tutorial in an earlier session.
  void StartPastTutorial(GameOptions options = DefaultOptions()) {
    MarkTutorialFinished();
    StartGame(options);
  }
  void MarkTutorialFinished() { store.SetInt(TutorialManager::kStepKey, static_cast<int32_t>(TutorialStep::Finished)); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) session->Frame();
  }
  void Seconds(double s) { session->RunSeconds(s); }
  // Closes the game as a player would and starts it again on the same store and folder.
  void Restart(GameOptions options = DefaultOptions()) {
    FailOnMissingInstances();
    session->Close();
    session.reset();
    StartGame(options);
  }
  void TearDown() override {
    FailOnMissingInstances();
    if (session) session->Close();
    session.reset();
  }
  // A rule that asked for a one-of-a-kind component the scene never built is a wiring fault.
  static void FailOnMissingInstances() {
    engine::wiring::Watch(false);
    for (const std::string& type : engine::wiring::TakeMissing())
      ADD_FAILURE() << "A rule asked for the scene's " << type << ", which the scene never built";
  }
  // Sends the game's sound to a recorder, for tests that listen.
  engine::RecordingAudioBackend* RecordAudio() {
    auto backend = std::make_unique<engine::RecordingAudioBackend>();
    engine::RecordingAudioBackend* recorder = backend.get();
    session->engine().SetAudio(std::move(backend));
    return recorder;
  }
  engine::EventSystem& events() { return session->events(); }
  engine::Scene& scene() { return session->scene(); }

  platform::RecordingLinkOpener links;
  platform::RecordingNotificationService reminders;
  platform::RecordingShareSheet shares;
  TempDir dir;
  engine::MemoryPrefsStore store;
  // The store the game plays on: `store`, unless a test opens a store file of its own.
  engine::PrefsStore* prefs = &store;
  std::unique_ptr<GameSession> session;
  engine::LogCapture log;
};

#pragma once
// The real game scene, headless, on an in-memory store, a manual clock and a temporary data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/audio.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "game/scene/game_session.h"
#include "platform/locale/locale_info.h"
#include "platform/notifications/recording_notification_service.h"
#include "platform/share/recording_share_sheet.h"
#include "platform/url/recording_link_opener.h"

class TempDir {
 public:
  TempDir() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / ("ia-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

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
    c.prefs = &store;
    c.seed = 12345;
    c.start = engine::DateTime::FromCivil(2026, 6, 1, 12, 0, 0, engine::DateTimeKind::Utc);
    session = std::make_unique<GameSession>(c);
  }
  static GameOptions DefaultOptions() {
    GameOptions o;
    o.headless = true;
    o.ads = "instant";
    return o;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) session->Frame();
  }
  void Seconds(double s) { session->RunSeconds(s); }
  // Closes the game as a player would and starts it again on the same store and folder.
  void Restart(GameOptions options = DefaultOptions()) {
    session->Close();
    session.reset();
    StartGame(options);
  }
  void TearDown() override {
    if (session) session->Close();
    session.reset();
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
  std::unique_ptr<GameSession> session;
  engine::LogCapture log;
};

#pragma once
// The promotion kit on a bare scene of its own, against the local promotion server on loopback.
// Frames run on simulated time while the server answers in real time, so waits pump frames until
// what they expect has happened (bounded in real time).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

#include "engine/engine.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/store/prefs.h"
#include "game/crosspromo/quarn_logs.h"
#include "game/crosspromo/quarn_manager.h"
#include "promo_server.h"
#include "support/game_fixture.h"

namespace kit_test {

// Records what the kit tells its host.
class RecordingDelegate : public engine::Behaviour, public QuarnManager::QuarnDelegate {
 public:
  int sdkReady = 0;
  std::vector<QuarnPlacementPtr> placementReady, willShow, didShow, didClick, didClose;
  void SdkReady() override { ++sdkReady; }
  void PlacementReady(QuarnPlacementPtr p) override { placementReady.push_back(p); }
  void WillShowAd(QuarnPlacementPtr p) override { willShow.push_back(p); }
  void DidShowAd(QuarnPlacementPtr p) override { didShow.push_back(p); }
  void DidClickOnAd(QuarnPlacementPtr p) override { didClick.push_back(p); }
  void DidCloseAd(QuarnPlacementPtr p) override { didClose.push_back(p); }
};

class RecordingOpener : public platform::LinkOpener {
 public:
  std::vector<std::string> opened;
  bool Open(std::string_view address) override {
    opened.emplace_back(address);
    return true;
  }
};

inline const char* kStorePage = "https://store.example.com/app?id={app_id}";

class KitFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 40.0;

  void SetUp() override {
    ASSERT_TRUE(server.Start());
    engine::Prefs::Use(&store);
    engine::DataFolder::Set(dir.path());
    engine::Random::InitState(99);
    QuarnLogs::SetLevel(QuarnLogs::LogLevel::ALL_EVENTS);
  }
  void TearDown() override {
    engine_.reset();
    QuarnLogs::SetLevel(QuarnLogs::LogLevel::SOME_EVENTS);
    engine::Prefs::Use(nullptr);
    server.Stop();
  }

  // Builds the kit's scene; `Init` runs at once unless `init` is false.
  void StartKit(bool init = true) {
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>();
    engine_->RegisterScene("Kit", [this](engine::Scene& s) {
      engine::GameObject* host = s.CreateObject("QuarnKit");
      manager = host->AddComponent<QuarnManager>();
      manager->baseURL = baseURL.empty() ? server.Base() : baseURL;
      manager->appleAppID = appleAppID;
      manager->androidAppID = 77;
      manager->device = device;
      manager->storePageURL = kStorePage;
      manager->linkOpener = &opener;
      manager->drawVideoFrames = drawVideoFrames;
      host_ = s.CreateObject("Host")->AddComponent<RecordingDelegate>();
    });
    engine_->LoadScene("Kit");
    Frame();
    if (init) manager->Init(host_.get());
  }

  void Frame(double seconds = kFrame) { engine_->Step(seconds); }
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s / kFrame + 0.5); ++i) Frame();
  }
  // Frames until `done` holds, at most `realSeconds` of real time; true when it held.
  bool Until(const std::function<bool()>& done, double realSeconds = 10) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      Frame();
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return true;
  }
  // Frames for this much real time, whatever happens.
  void RealFor(double realSeconds) {
    Until([] { return false; }, realSeconds);
  }
  bool Ready() { return manager && manager->IsReady(); }

  RecordingDelegate* host() { return host_.get(); }
  engine::Scene& scene() { return engine_->scene(); }
  std::filesystem::path Folder() const { return dir.path() / ".QuarnTemp"; }

  TempDir dir;
  engine::MemoryPrefsStore store;
  engine::LogCapture log;
  promo::PromoServer server;
  RecordingOpener opener;
  QuarnDevice device;
  std::string baseURL;
  int appleAppID = 42;
  bool drawVideoFrames = true;
  engine::Ref<QuarnManager> manager;

 private:
  std::unique_ptr<engine::Engine> engine_;
  engine::Ref<RecordingDelegate> host_;
};

}  // namespace kit_test

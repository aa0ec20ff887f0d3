#pragma once
// The real scene on the scripted ad service: the test says when the service starts, loads, shows
// and pays. Receivers record what they were paid.
#include <string>

#include "engine/component.h"
#include "engine/scene.h"
#include "game/monetisation/ads_manager.h"
#include "game/monetisation/interstitials_manager.h"
#include "game/monetisation/max_manager.h"
#include "platform/ads/scripted_ad_service.h"
#include "support/game_fixture.h"

// A feature that pays for videos: counts its callbacks.
class VideoReceiver : public engine::Behaviour {
 public:
  int watched = 0;
  int anyWatched = 0;
  void OnVideoWatched() { ++watched; }
  void OnAnyVideoWatched() { ++anyWatched; }
};

class AdsFixture : public GameFixture {
 protected:
  using Format = platform::AdFormat;

  // A later launch (the service has started on this device before) with the tutorial finished.
  void StartScripted(bool firstLaunch = false, bool tutorialFinished = true) {
    if (!firstLaunch) {
      store.SetInt(MaxManager::kFirstStartKey, 1);
      store.SetInt("UserConsent", 1);
    }
    if (tutorialFinished) MarkTutorialFinished();
    GameOptions options = DefaultOptions();
    options.ads = platform::AdMode::Scripted;
    StartGame(options);
    Frames(1);
  }
  // The service reports that it started, and the rewarded video has loaded.
  void StartWithVideoReady() {
    StartScripted();
    ads().ReportInitialized();
    Frames(1);
    LoadVideo();
  }
  void LoadVideo() {
    ads().CompleteLoad(Format::Rewarded, rewardedId());
    Frames(1);
  }
  // The player watches the video to the end.
  void EarnReward() {
    ads().Display(Format::Rewarded, rewardedId());
    ads().Reward(rewardedId());
    ads().Hide(Format::Rewarded, rewardedId());
    Frames(1);
  }
  VideoReceiver* AddReceiver(const std::string& name) {
    return scene().CreateObject(name)->AddComponent<VideoReceiver>();
  }

  platform::ScriptedAdService& ads() { return *dynamic_cast<platform::ScriptedAdService*>(max().mediation.get()); }
  MaxManager& max() { return *MaxManager::Instance(); }
  AdsManager& adsManager() { return *AdsManager::Instance(); }
  InterstitialsManager& interstitials() { return *InterstitialsManager::Instance(); }
  const std::string& rewardedId() { return max().rewardedAdUnitId; }
  const std::string& interstitialId() { return max().interstitialAdUnitId; }
  const std::string& bannerId() { return max().bannerAdUnitId; }
};

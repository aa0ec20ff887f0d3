#pragma once
// Every reward paid for a watched video goes through here. A feature asks ShowRewardedVideo with its
// purpose; when the ad layer reports the reward, GiveReward calls the receiver of the purpose that
// was asked for last, then runs the steps common to every watched video. Also decides when the
// bottom banner shows and raises the bottom bar above it.
//
// Receivers plug in as the scene assembles (or in their Awake): AdsManager::Instance()->
// SetReceiver(VideoType::Ticket, this, &TicketForVideo::OnVideoWatched). A purpose whose receiver
// is absent from the scene pays nothing; the common steps still run.
#include <array>
#include <functional>

#include "engine/object.h"
#include "engine/singleton_behaviour.h"
#include "game/monetisation/video_type.h"

class AdsManager : public engine::SingletonBehaviour<AdsManager> {
 public:
  static constexpr float kCreateBannerDelay = 5;
  static constexpr float kBottomElementsRaisedY = 90;  // clears the banner strip
  static constexpr float kBottomElementsMoveSeconds = 1;

  VideoType currVideoType = VideoType::DoubleCoinsProduction;
  // The upgrade row whose super-upgrade video was asked for last.
  engine::Ref<engine::Behaviour> upgrade;
  bool BannerEnabledInConfig = true;
  engine::Ref<engine::GameObject> bottomElementsRT;
  bool bottomElementsUp = false;

  void Start() override;

  void ShowRewardedVideo(VideoType vt);
  // For a purpose that several features ask for: the reward goes to the one that asked last.
  template <class T>
  void ShowRewardedVideo(VideoType vt, T* requester, void (T::*onWatched)());
  template <class Row>
  void ShowRewardedVideoForSuperUpgrade(Row* upg);
  void SetVideoType(VideoType vt) { currVideoType = vt; }
  bool IsVideoAvailable() const;
  void GiveReward();

  // The receiver of one purpose's reward; `receiver` is the component that must still exist.
  void SetReceiver(VideoType vt, engine::Object* receiver, std::function<void()> onWatched);
  template <class T>
  void SetReceiver(VideoType vt, T* receiver, void (T::*onWatched)());
  // The prestige video pays the upgrade-count prestige while the simplified version runs, and the
  // receiver set for PrestigeBoost (the gun-parts prestige) otherwise.
  template <class T>
  void SetSimpleVersionPrestigeReceiver(T* receiver, void (T::*onWatched)());
  // The locked cells: paid by their own purpose, and told of every other watched video.
  template <class T>
  void SetUnlockCellForVideo(T* unlockCellForVideo);
  bool HasReceiver(VideoType vt) const;

  void CreateBanner();
  void ShowBanner();
  void HideBanner();
  void ShowBannerWithDelay(int seconds);
  void OnBannerLoaded();
  void OnFinishTutorial();
  void OnLoadedBannerSettingsFromConfig(bool bannerEnable);

 private:
  struct Receiver {
    engine::Ref<engine::Object> owner;
    std::function<void()> onWatched;
    bool present() const { return owner && onWatched; }
  };
  template <class T>
  static Receiver Bind(T* receiver, void (T::*method)());
  const Receiver& ReceiverFor(VideoType vt) const;
  void SetBottomElementsPos(bool up);

  std::array<Receiver, kVideoTypeCount> receivers_;
  Receiver simpleVersionPrestige_;
  Receiver anyVideoWatched_;
};

template <class T>
AdsManager::Receiver AdsManager::Bind(T* receiver, void (T::*method)()) {
  engine::Ref<T> target(receiver);
  return {engine::Ref<engine::Object>(static_cast<engine::Object*>(receiver)), [target, method] {
            if (target) (target.get()->*method)();
          }};
}

template <class T>
void AdsManager::SetReceiver(VideoType vt, T* receiver, void (T::*onWatched)()) {
  const auto i = static_cast<size_t>(vt);
  if (i < receivers_.size()) receivers_[i] = Bind(receiver, onWatched);
}

template <class T>
void AdsManager::SetSimpleVersionPrestigeReceiver(T* receiver, void (T::*onWatched)()) {
  simpleVersionPrestige_ = Bind(receiver, onWatched);
}

template <class T>
void AdsManager::SetUnlockCellForVideo(T* unlockCellForVideo) {
  SetReceiver(VideoType::UnlockCell, unlockCellForVideo, &T::OnVideoWatched);
  anyVideoWatched_ = Bind(unlockCellForVideo, &T::OnAnyVideoWatched);
}

template <class T>
void AdsManager::ShowRewardedVideo(VideoType vt, T* requester, void (T::*onWatched)()) {
  SetReceiver(vt, requester, onWatched);
  ShowRewardedVideo(vt);
}

template <class Row>
void AdsManager::ShowRewardedVideoForSuperUpgrade(Row* upg) {
  upgrade = upg;
  SetReceiver(VideoType::SuperUpgrade, upg, &Row::OnVideoWatched);
  ShowRewardedVideo(VideoType::SuperUpgrade);
}

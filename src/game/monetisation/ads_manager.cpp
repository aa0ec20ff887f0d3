/*
 * Keeps a table of reward callbacks indexed by video purpose, and the rules for the bottom banner.
 * A request stores its purpose in currVideoType and goes on to MaxManager, whose reward event
 * comes back to GiveReward, which looks the purpose up and pays it. The banner half checks the
 * tutorial and the configuration flag before showing anything, and slides the bottom bar up or
 * down to match.
 */
#include "game/monetisation/ads_manager.h"

#include <string>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/tween.h"
#include "game/board/state/statistics.h"
#include "game/board/tutorial/tutorial_manager.h"
#include "game/config/simple_version.h"
#include "game/monetisation/interstitials_manager.h"
#include "game/monetisation/max_manager.h"

void AdsManager::Start() {
  Invoke("CreateBanner", kCreateBannerDelay, [this] { CreateBanner(); });
}

void AdsManager::ShowRewardedVideo(VideoType vt) {
  // Must be stored before the request goes out: GiveReward takes no argument and has only this
  // field to tell what the video was for.
  currVideoType = vt;
  if (auto* max = MaxManager::Instance())
    max->ShowRewardedVideo();
  else
    engine::Log::Error("No MaxManager to show a rewarded video");
}

bool AdsManager::IsVideoAvailable() const {
  const MaxManager* max = MaxManager::Instance();
  return max != nullptr && max->IsRewardedVideoReady();
}

void AdsManager::SetReceiver(VideoType vt, engine::Object* receiver, std::function<void()> onWatched) {
  const auto i = static_cast<size_t>(vt);
  if (i < receivers_.size()) receivers_[i] = {engine::Ref<engine::Object>(receiver), std::move(onWatched)};
}

bool AdsManager::HasReceiver(VideoType vt) const { return ReceiverFor(vt).present(); }

const AdsManager::Receiver& AdsManager::ReceiverFor(VideoType vt) const {
  static const Receiver kNone;
  // Checked before the table, so HasReceiver and GiveReward both see the same replacement for this
  // purpose.
  if (vt == VideoType::PrestigeBoost && Configuration::SimpleVersion::IsEnabled()) return simpleVersionPrestige_;
  const auto i = static_cast<size_t>(vt);
  return i < receivers_.size() ? receivers_[i] : kNone;
}

void AdsManager::GiveReward() {
  // Read once: a receiver may ask for the next video while it is being paid.
  const VideoType vt = currVideoType;
  // A copy, not a reference: the callback may request another video and so overwrite its own slot
  // in receivers_, which would destroy the function while it runs.
  const Receiver receiver = ReceiverFor(vt);
  if (auto* statistics = Statistics::Instance()) statistics->OnVideoWatched();
  if (receiver.present())
    receiver.onWatched();
  else
    engine::Log::Warning("Nothing in the scene receives the reward of a " + std::string(VideoTypeName(vt)) + " video");
  // The locked cells hold both callbacks, so without the exception an UnlockCell video would reach
  // them twice.
  if (anyVideoWatched_.present() && vt != VideoType::UnlockCell) anyVideoWatched_.onWatched();
  if (auto* interstitials = GetComponent<InterstitialsManager>()) interstitials->OnAnyVideoWatched();
}

// ---- banner

// The delayed call from Start comes after the first frame has applied the configuration, so a
// document that switched banners off keeps them off at every start.
void AdsManager::CreateBanner() {
  if (!TutorialManager::Finished() || !BannerEnabledInConfig) return;
  engine::Log::Info("BANNER: CREATE");
  if (auto* max = MaxManager::Instance()) max->ShowBanner();
  SetBottomElementsPos(true);
}

void AdsManager::ShowBanner() {
  if (!TutorialManager::Finished() || !BannerEnabledInConfig) return;
  if (auto* max = MaxManager::Instance()) max->ShowBanner();
}

void AdsManager::HideBanner() {
  if (auto* max = MaxManager::Instance()) max->HideBanner();
}

void AdsManager::ShowBannerWithDelay(int seconds) {
  CreateBanner();
  // ShowBanner reads the tutorial and the flag again when the delay ends, so a configuration that
  // arrives in between still counts.
  Invoke("ShowBanner", static_cast<float>(seconds), [this] { ShowBanner(); });
}

void AdsManager::OnBannerLoaded() {
  if (Configuration::SimpleVersion::IsEnabled() && BannerEnabledInConfig) SetBottomElementsPos(true);
}

void AdsManager::OnFinishTutorial() {
  if (Configuration::SimpleVersion::IsEnabled() && BannerEnabledInConfig) SetBottomElementsPos(true);
}

void AdsManager::OnLoadedBannerSettingsFromConfig(bool bannerEnable) {
  // Set before the branch because CreateBanner reads this flag and would return early on the old
  // value.
  BannerEnabledInConfig = bannerEnable;
  if (bannerEnable) {
    CreateBanner();
    return;
  }
  HideBanner();
  SetBottomElementsPos(false);  // nothing is left for the bar to clear
}

void AdsManager::SetBottomElementsPos(bool up) {
  if (up == bottomElementsUp) return;  // no animation restarts
  bottomElementsUp = up;
  if (!bottomElementsRT) return;
  engine::DOAnchorPosY(bottomElementsRT.get(), up ? kBottomElementsRaisedY : 0, kBottomElementsMoveSeconds);
}

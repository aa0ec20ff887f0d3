/*
 * Captures the running game to a picture file, shows that picture in a panel with a coin offer,
 * and passes it to the system share sheet. A coroutine takes the picture and schedules the panel;
 * the panel's two buttons end the round. The ad banner stays hidden from the capture until a
 * button is pressed or the capture fails. The amount worked out when the panel opens is kept in
 * shareReward and handed to the ShareReward component after sharing.
 */
#include "game/services/sharing/share.h"

#include "engine/animator.h"
#include "engine/files.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/screen_capture.h"
#include "game/board/state/game_manager.h"
#include "game/board/state/utilities.h"
#include "game/monetisation/ads_manager.h"
#include "game/services/sharing/share_reward.h"
#include "platform/share/picture_sprite.h"
#include "platform/share/share_sheet.h"

namespace {
void Banner(bool shown) {
  if (AdsManager* ads = AdsManager::Instance()) shown ? ads->ShowBanner() : ads->HideBanner();
}
}  // namespace

std::filesystem::path Share::ScreenshotPath() { return engine::DataFolder::File(kScreenshotName); }

std::optional<std::string> Share::LoadSprite(const std::filesystem::path& path) {
  if (path.empty()) return std::nullopt;
  return platform::PictureSprite(path);
}

void Share::OpenSharePanelWithDelay() { StartCoroutine(TakeSSAndShare()); }

engine::Routine Share::TakeSSAndShare() {
  Banner(false);
  // The banner is hidden before this wait, so the frame that gets captured is drawn without it.
  co_await engine::EndOfFrame();
  if (!engine::DataFolder::Create() || !engine::ScreenCapture::CaptureScreenshot(ScreenshotPath())) {
    engine::Log::Warning("The screen could not be captured; nothing to share");
    // No panel opens on this path, so no button would bring the banner back.
    Banner(true);
    co_return;
  }
  Invoke("OpenSharePanel", kPanelDelay, [this] { OpenSharePanel(); });
}

void Share::OpenSharePanel() {
  if (sharePanel) sharePanel->SetActive(true);
  const GameManager* gm = GameManager::Instance();
  // At 50 coins a second the offer is 50 * 180 = 9000; without a game manager it is 0.
  shareReward = (gm ? gm->CoinsSec : 0) * kRewardSeconds;
  if (descriptionText)
    descriptionText->text = "SHARE SCREENSHOT WITH FRIENDS AND GET  <color=#ffa500ff>" +
                            Utilities::NiceCurrencyFormat(shareReward, 2) + " COINS</color> FOR FREE";
  if (shareAnimator) shareAnimator->SetTrigger("Open");
  if (screenshotImg) {
    const std::optional<std::string> sprite = LoadSprite(ScreenshotPath());
    screenshotImg->sprite = sprite.value_or("");
    // With no picture the image is hidden, while the panel and its offer still open.
    screenshotImg->gameObject()->SetActive(sprite.has_value());
  }
}

void Share::OnClick_Share() {
  platform::ShareSheet::Current().Share({ScreenshotPath(), "", MessageToShare + linkToPlayMarket});
  if (sharePanel) sharePanel->SetActive(false);
  // The panel is gone either way, so the banner comes back as after a close.
  Banner(true);
  if (auto* reward = GetComponent<ShareReward>()) reward->ShowRewardPanelWithDelay(shareReward);
}

void Share::OnClick_Close() {
  if (sharePanel) sharePanel->SetActive(false);
  Banner(true);
}

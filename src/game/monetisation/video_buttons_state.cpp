/*
 * Restyles every listed button as one group: each entry's parts are set only where assigned, and
 * the two methods touch the same four parts with opposite values, so a part added to one belongs
 * in the other too.
 */
#include "game/monetisation/video_buttons_state.h"

namespace Ads {

void VideoButtonsState::Start() {
  Invoke("CheckVideoAvailability", kFirstCheckDelay, [this] { CheckVideoAvailability(); });
}

void VideoButtonsState::SetAvailable() {
  for (const VideoButton& b : Buttons) {
    if (b.Image) b.Image->sprite = b.ColorfulSprite;
    if (b.Animator) b.Animator->SetEnabled(true);
    if (b.Shine) b.Shine->SetActive(true);
    if (b.Button) b.Button->interactable = true;
  }
}

void VideoButtonsState::OnVideoWatched() {
  for (const VideoButton& b : Buttons) {
    if (b.Image) b.Image->sprite = b.GraySprite;
    if (b.Animator) b.Animator->SetEnabled(false);
    if (b.Shine) b.Shine->SetActive(false);
    if (b.Button) b.Button->interactable = false;
  }
}

}  // namespace Ads

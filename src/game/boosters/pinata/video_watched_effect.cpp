/*
 * Switches the listed result objects on and fires their "Appear" trigger, then passes the closing
 * tap on to the event.
 */
#include "game/boosters/pinata/video_watched_effect.h"

#include "engine/game_object.h"
#include "game/boosters/pinata/pinata.h"

namespace Pinata {

void VideoWatchedEffect::PlayEffect() {
  for (const auto& a : objectsList) {
    if (!a) continue;
    a->gameObject()->SetActive(true);
    a->SetTrigger("Appear");
  }
}

void VideoWatchedEffect::OnClick_CloseEffect() {
  if (pinata) pinata->OnCloseVideoWatchedEffect();
}

}  // namespace Pinata

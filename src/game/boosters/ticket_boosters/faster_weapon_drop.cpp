/*
 * Runs a timed boost in which StartEffect notifies the Clicker and takes a speed hold, Update
 * counts down, and EndEffect undoes both. A purchase or an extension adds to the timer of a
 * running boost and goes through StartEffect only when none runs. The remainder is written on
 * pause and on quit, and Start resumes from it.
 */
#include "game/boosters/ticket_boosters/faster_weapon_drop.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/store/prefs.h"
#include "game/board/grid/clicker.h"
#include "game/board/sound/sound_manager.h"
#include "game/board/state/game_speed.h"
#include "game/board/state/utilities.h"
#include "game/boosters/ticket_boosters/booster_kit.h"
#include "game/boosters/ticket_boosters/buy_buttons.h"
#include "game/boosters/ticket_boosters/extend_bonus_for_video.h"
#include "game/boosters/tickets/tickets.h"

namespace Tickets {

void FasterWeaponDrop::SetTicketsCost(int32_t cost) {
  ticketsCost_ = cost;
  BoosterKit::WritePrice(costText, cost);
}

void FasterWeaponDrop::Start() {
  BoosterKit::WritePrice(costText, ticketsCost_);
  const float saved = engine::Prefs::GetFloat(kStoredKey, 0);
  // An infinite value would pass the > 0 test and never run down. Zero is what SaveTimer writes
  // when nothing is running.
  if (std::isfinite(saved) && saved > 0) StartEffect(saved);
}

void FasterWeaponDrop::OnClick_Activate() {
  auto* tickets = GetComponent<Tickets>();
  if (!tickets) return;
  if (tickets->GetTicketsCount() < ticketsCost_) {
    BoosterKit::SayNotEnoughTickets(*this);
    return;
  }
  if (!tickets->DecreaseTicketsCount(ticketsCost_)) return;
  if (isActivated)
    timer += duration;
  else
    StartEffect(duration);
  SoundManager::Play(Sounds::GotGift);
  BoosterKit::Report(AnalyticsEvent::Tickets_Used_FastWeaponDrop);
}

void FasterWeaponDrop::StartEffect(float t) {
  // Halving twice would quarter the interval.
  if (!isActivated)
    if (auto* clicker = Clicker::Instance()) clicker->OnFasterWeaponDropTicketActivate();
  // Set only after the check above, which needs the old state to tell a fresh start from a
  // repeated one.
  isActivated = true;
  if (auto* speed = GameSpeed::Instance()) speed->Hold(SpeedReason::FasterDrop, this, {.fastMusic = true});
  // Replaces the time left rather than adding to it, so callers with a running boost add to timer
  // themselves.
  timer = t;
  if (eventIcon) eventIcon->SetActive(true);
}

void FasterWeaponDrop::ExtendBonus() {
  if (isActivated)
    timer += kExtension;
  else
    StartEffect(kExtension);
}

void FasterWeaponDrop::Update() {
  if (!isActivated) return;
  // The step that brings the timer to zero or below still draws the labels; the next Update ends
  // the effect.
  if (timer > 0) {
    timer -= BoosterKit::CountdownStep();
    const std::string left = Utilities::FloatToTime(timer, "#00:00");
    if (timerText) timerText->text = "ACTIVE! " + left;
    if (eventTimer) eventTimer->text = left;
    ExtendBonusForVideo* offer = extendBonusForVideo.get();
    // This holds on each frame of the final stretch, so ShowPanel is called repeatedly there. The
    // seconds are truncated: 12.9 is passed on as 12.
    if (offer && offer->FeatureEnabled && timer <= static_cast<float>(offer->SecondsLeftToDisplayOffer)) {
      offer->ShowPanel(ExtendBonusForVideo::BonusType::FasterBoxes);
      offer->DisplaySecondsLeft(static_cast<int>(timer), ExtendBonusForVideo::BonusType::FasterBoxes);
    }
    return;
  }
  EndEffect();
}

void FasterWeaponDrop::EndEffect() {
  isActivated = false;
  if (auto* clicker = Clicker::Instance()) clicker->OnFasterWeaponDropTicketEffectEnds();
  if (timerText) timerText->text = "";
  if (eventTimer) eventTimer->text = "00:00";
  if (auto* speed = GameSpeed::Instance()) speed->Release(SpeedReason::FasterDrop);
}

void FasterWeaponDrop::SaveTimer() { engine::Prefs::SetFloat(kStoredKey, isActivated ? timer : 0); }

void FasterWeaponDrop::OnApplicationPause(bool paused) {
  if (paused) SaveTimer();
}

void FasterWeaponDrop::OnApplicationQuit() { SaveTimer(); }

}  // namespace Tickets

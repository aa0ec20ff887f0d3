#include "game/boosters/ticket_boosters/faster_weapon_drop.h"

#include "engine/game_object.h"
#include "game/board/grid/clicker.h"
#include "game/board/state/game_speed.h"

namespace Tickets {

void FasterWeaponDrop::StartEffect(float t) {
  // Halving twice would quarter the interval.
  if (!isActivated)
    if (auto* clicker = Clicker::Instance()) clicker->OnFasterWeaponDropTicketActivate();
  isActivated = true;
  if (auto* speed = GameSpeed::Instance()) speed->Hold(SpeedReason::FasterDrop, this, {.fastMusic = true});
  timer = t;
  if (eventIcon) eventIcon->SetActive(true);
}

void FasterWeaponDrop::Update() {
  if (!isActivated) return;
  if (timer > 0) {
    CountDown();
    OfferExtension();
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

}  // namespace Tickets

#pragma once
// The faster drop: while it runs the crate interval is halved and the music plays faster. Its
// remaining time survives a restart.
#include "engine/object.h"
#include "game/boosters/ticket_boosters/timed_ticket_booster.h"

namespace Tickets {

class FasterWeaponDrop : public TimedTicketBooster {
 public:
  static constexpr const char* kStoredKey = "FasterWeaponTimer";

  engine::Ref<engine::GameObject> eventIcon;

  FasterWeaponDrop()
      : TimedTicketBooster(kStoredKey, AnalyticsEvent::Tickets_Used_FastWeaponDrop,
                           ExtendBonusForVideo::BonusType::FasterBoxes) {}

  void Update() override;

  void StartEffect(float t) override;
  void EndEffect() override;
};

}  // namespace Tickets

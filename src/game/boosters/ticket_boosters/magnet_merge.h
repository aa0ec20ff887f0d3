#pragma once
// The magnet: while it runs it merges one pair of equal weapons on the board by itself every 1.5 s,
// gliding the first onto the second. Its remaining time survives a restart.
#include <vector>

#include "engine/coroutine.h"
#include "engine/object.h"
#include "game/boosters/ticket_boosters/timed_ticket_booster.h"

class Minion;

namespace Tickets {

class MagnetMerge : public TimedTicketBooster {
 public:
  static constexpr const char* kStoredKey = "MagnetTimer";
  static constexpr float kFirstMergeDelay = 3;
  static constexpr float kMergePeriod = 1.5f;
  static constexpr float kMergePeriodAfterPrestige = 1;
  static constexpr float kGlideSeconds = 0.85f;
  static constexpr float kVideoDuration = 180;

  std::vector<engine::Ref<Minion>> minionsPair;
  engine::Ref<engine::GameObject> magnetTimerIndicator;

  MagnetMerge()
      : TimedTicketBooster(kStoredKey, AnalyticsEvent::Tickets_Used_Magnet, ExtendBonusForVideo::BonusType::Magnet) {}

  void Update() override;

  void StartEffect(float t) override;
  void ActivateFromVideoWatching();
  void EndEffect() override;
  void SetMagnetToPauseAfterPrestige();
  void TryToMerge();
  // The first equal pair on the board that no finger holds, marked for the magnet; empty for none.
  std::vector<engine::Ref<Minion>> GetMinionsPair();
  engine::Routine MergeMinionsWithTimer(std::vector<engine::Ref<Minion>> pair);

 private:
  void ArmMerges(float first, float period);
  void GlidePair();
};

}  // namespace Tickets

#pragma once
// The magnet: while it runs it merges one pair of equal weapons on the board by itself every 1.5 s,
// gliding the first onto the second. Its remaining time survives a restart.
#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "engine/coroutine.h"
#include "engine/object.h"
#include "engine/ui/ui.h"

class Minion;

namespace Tickets {

class ExtendBonusForVideo;

class MagnetMerge : public engine::Behaviour {
 public:
  static constexpr const char* kStoredKey = "MagnetTimer";
  static constexpr float kFirstMergeDelay = 3;
  static constexpr float kMergePeriod = 1.5f;
  static constexpr float kMergePeriodAfterPrestige = 1;
  static constexpr float kGlideSeconds = 0.85f;
  static constexpr float kVideoDuration = 180;
  static constexpr float kExtension = 600;

  float duration = 300;
  bool isActivated = false;
  float timer = 0;
  std::vector<engine::Ref<Minion>> minionsPair;
  engine::Ref<engine::Text> timerText, eventTimer, costText;
  engine::Ref<engine::GameObject> magnetTimerIndicator;
  engine::Ref<ExtendBonusForVideo> extendBonusForVideo;

  int32_t TicketsCost() const { return ticketsCost_; }
  void SetTicketsCost(int32_t cost);

  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void OnClick_Activate();
  void StartEffect(float t);
  void ActivateFromVideoWatching();
  void ExtendBonus();
  void EndEffect();
  bool IsActivated() const { return isActivated; }
  void SetMagnetToPauseAfterPrestige();
  void TryToMerge();
  // The first equal pair on the board that no finger holds, marked for the magnet; empty for none.
  std::vector<engine::Ref<Minion>> GetMinionsPair();
  engine::Routine MergeMinionsWithTimer(std::vector<engine::Ref<Minion>> pair);
  void SaveTimer();

 private:
  void ArmMerges(float first, float period);
  void GlidePair();
  void CountDown();

  int32_t ticketsCost_ = 1;
};

}  // namespace Tickets

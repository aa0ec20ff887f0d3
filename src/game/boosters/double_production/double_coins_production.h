#pragma once
// A rewarded video doubles every weapon's production until a wall-clock end kept in the store, so
// the effect runs on while the game is closed. More videos push the end, never past 2 hours ahead.
#include <cstdint>
#include <string>

#include "engine/animator.h"
#include "engine/date_time.h"
#include "engine/singleton_behaviour.h"
#include "engine/ui/ui.h"

namespace Features {
class VideoNotAvailableBadge;
}
namespace Tickets {
class ExtendBonusForVideo;
}

class DoubleCoinsProduction : public engine::SingletonBehaviour<DoubleCoinsProduction> {
 public:
  static constexpr const char* kEndKey = "TimeToDoubleEffectEnd";
  static constexpr float kInitDelay = 0.1f;
  static constexpr float kBounceFirst = 5;
  static constexpr float kBouncePeriod = 30;
  static constexpr int32_t kExtendMinutes = 10;
  static constexpr int32_t kCapHours = 2;

  int32_t boostDurationForOneVideoMin = 10;
  engine::DateTime timeToEffectEnd;
  bool isActivated = false;
  engine::Ref<engine::Text> TimerText, BoostText;
  engine::Ref<engine::GameObject> DoubleProductionHUD;
  engine::Ref<engine::Text> Description;
  engine::Ref<engine::Animator> ButtonAnimator;
  engine::Ref<engine::GameObject> ButtonShine;
  engine::Ref<engine::GameObject> timerIndicator;
  engine::Ref<Features::VideoNotAvailableBadge> VideoNotAvailableBadge;
  engine::Ref<Tickets::ExtendBonusForVideo> extendBonusForVideo;
  bool simpleVersion = false;

  // The production factor of every weapon: 2 while the effect runs.
  static double ProductionFactor();

  void Awake() override;
  void Start() override;
  void Update() override;

  void OnClick_OpenHUD();
  void OnClick_CloseHUD();
  void OnClick_Watch();
  void VideoWatchedCallback();
  void DoubleProductionStart();
  void DoubleProductionEnd();
  bool IsActivated() const { return isActivated; }
  void ExtendBonus();
  void SetX2BoostLength(int length) { boostDurationForOneVideoMin = length; }
  static std::string TimeFormat(int min);
  // The analytics name for the time left, "Video_DoubleCoinsProduction" and its ten-minute bucket.
  static std::string HoursCountEventName(double minutesLeft);
  void SendHoursCountAnalyticsEvent();
  void StartBounceEffect();
  void StopBounceEffect();

  bool PanelShown() const { return DoubleProductionHUD && DoubleProductionHUD->activeInHierarchy(); }

 private:
  void Init();
  // A stored end that cannot be read is off; one further ahead than any video could set is capped.
  void LoadEnd();
  void StartBounceRepeat();
  void StoreEnd();
  void ShowRemaining(engine::TimeSpan left);
  // Near the end, the extension offer comes up and counts down with the effect.
  void OfferExtension(engine::TimeSpan left);
};

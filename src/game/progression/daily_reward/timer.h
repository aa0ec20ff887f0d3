#pragma once
// The 24-hour wall-clock wait between two daily claims. Its end is stored, so it runs on while the
// game is closed.
#include "engine/component.h"
#include "engine/date_time.h"
#include "engine/object.h"
#include "engine/ui/ui.h"

namespace DailyReward {

class DailyReward;

class Timer : public engine::Behaviour {
 public:
  static constexpr const char* kTimeToNextKey = "TimeToNextDailyReward";
  static constexpr double kWaitHours = 24;
  static constexpr double kVideoCutHours = 4;
  // The video is offered while the hours component of the wait is above this.
  static constexpr int kVideoOfferAboveHours = 4;

  bool isActivated = false;
  engine::DateTime timeToEnd;
  engine::Ref<engine::Text> timer1Text, timer2Text;
  engine::Ref<engine::Image> timerSliderImage;
  engine::Ref<engine::GameObject> watchVideoBtn, reduceTimerLabel;
  engine::Ref<DailyReward> dailyReward;

  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void Add24HoursToTimer();
  void OnTimerEnd();
  void OnClick_WatchVideo();
  void OnVideoWatched();
  engine::TimeSpan GetTimeToEnd() const;
  void SaveDate();

 private:
  // The stored end, capped at one full wait from now; nullopt when absent or unreadable.
  void StoreEnd() const;
};

}  // namespace DailyReward

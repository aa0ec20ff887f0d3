#pragma once
// What the magnet and the faster drop share: bought with tickets, a countdown in real seconds shown
// in the tickets panel and the events bar, the extension offer near its end, and remaining time that
// survives a restart under the booster's own key.
#include <cstdint>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/ui.h"
#include "game/boosters/ticket_boosters/extend_bonus_for_video.h"
#include "game/services/analytics_event.h"

namespace Tickets {

class TimedTicketBooster : public engine::Behaviour {
 public:
  static constexpr float kExtension = 600;

  float duration = 300;
  bool isActivated = false;
  float timer = 0;
  engine::Ref<engine::Text> timerText, eventTimer, costText;
  engine::Ref<ExtendBonusForVideo> extendBonusForVideo;

  int32_t TicketsCost() const { return ticketsCost_; }
  void SetTicketsCost(int32_t cost);

  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void OnClick_Activate();
  virtual void StartEffect(float t) = 0;
  virtual void EndEffect() = 0;
  void ExtendBonus();
  bool IsActivated() const { return isActivated; }
  void SaveTimer();

 protected:
  TimedTicketBooster(const char* storedKey, AnalyticsEvent used, ExtendBonusForVideo::BonusType bonus)
      : storedKey_(storedKey), used_(used), bonus_(bonus) {}

  // A running booster gets `extra` seconds more; a stopped one starts for `fresh` seconds.
  void AddTimeOrStart(float extra, float fresh);
  // One frame off the timer, shown as "ACTIVE! mm:ss" and in the events bar.
  void CountDown();
  // Near its end the booster asks for the extension offer and feeds it the seconds left.
  void OfferExtension();

 private:
  const char* storedKey_;
  AnalyticsEvent used_;
  ExtendBonusForVideo::BonusType bonus_;
  int32_t ticketsCost_ = 1;
};

}  // namespace Tickets

#pragma once
// One ticket per rewarded video, five videos per window; after the fifth, video tickets lock for
// three hours of wall-clock time, across restarts.
#include <cstdint>
#include <string>

#include "engine/component.h"
#include "engine/date_time.h"
#include "engine/object.h"
#include "engine/ui/ui.h"

namespace Tickets {

class TicketForVideo : public engine::Behaviour {
 public:
  static constexpr int32_t TICKETS_LIMIT = 5;
  static constexpr int32_t HOURS_TO_ALLOW_WATCH_AGAIN = 3;
  static constexpr const char* kStoredKey = "TimeToAllowUserWatchVideoForTicket";
  static constexpr float kInitDelay = 0.5f;

  int32_t availableTickets = TICKETS_LIMIT;
  engine::DateTime timeToAllowUserWatchVideoForTicket;
  engine::Ref<engine::GameObject> icon, ticketsCount;
  engine::Ref<engine::Text> timerText;
  engine::Ref<engine::Image> watchButtonImg;
  std::string greenSpr = "button_green";
  std::string graySpr = "button_gray";

  void Awake() override;
  void Start() override;
  void Update() override;

  void OnClick_Watch();
  void OnVideoWatched();
  void LockWatchVideo();

 private:
  void Init();
  void Open();
  void ShowAllowed(bool allowed);
};

}  // namespace Tickets

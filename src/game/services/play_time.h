#pragma once
// Remembers the moment the player first started to play.
#include "engine/component.h"
#include "engine/date_time.h"

class PlayTime : public engine::Behaviour {
 public:
  static constexpr const char* kStartedKey = "GameStartedDateTime";
  // A run shorter than this does not count as a first start.
  static constexpr float kFirstStartDelay = 6;

  engine::DateTime gameStartedDateTime;

  void Start() override;
  void OnUserStartsToPlayFirstTime();
  // More than 24 hours since the first start; false while no first start is stored.
  bool First24HoursOver();
};

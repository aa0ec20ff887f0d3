#pragma once
// Remembers the moment the player first started to play.
#include <optional>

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
  // The first start; nothing while none is stored or when it cannot be read. One ahead of now is
  // read as now and left in the store as it was written.
  static std::optional<engine::DateTime> StoredStart();
  // More than 24 hours since the first start; false while no first start is stored.
  bool First24HoursOver();
};

#pragma once
// When the store is copied to its rolling backups: at the first start of each calendar day and once
// every game day of play. The copy itself runs off the main thread.
#include "engine/singleton_behaviour.h"

class StoreBackups : public engine::SingletonBehaviour<StoreBackups> {
 public:
  static constexpr float kGameDay = 24 * 60 * 60;

  void Start() override;
  // No backup yet made on the clock's calendar day (local time).
  static bool NoBackupToday();
};

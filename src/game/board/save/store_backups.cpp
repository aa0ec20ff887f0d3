/*
 * Starts a store backup at launch if the newest one is from another calendar day, then one every
 * 86400 seconds.
 */
#include "game/board/save/store_backups.h"

#include "engine/date_time.h"
#include "engine/store/prefs.h"

bool StoreBackups::NoBackupToday() {
  const std::optional<engine::DateTime> newest = engine::Prefs::Current()->NewestBackup();
  const engine::DateTime today = engine::Clock::Current().Now();
  // Date fields are compared, so a backup from 23:50 no longer counts at 00:10.
  return !newest || newest->Year() != today.Year() || newest->Month() != today.Month() || newest->Day() != today.Day();
}

void StoreBackups::Start() {
  if (NoBackupToday()) engine::Prefs::StartBackup();
  InvokeRepeating("BackUp", kGameDay, kGameDay, [] { engine::Prefs::StartBackup(); });
}

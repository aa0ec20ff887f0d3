#pragma once
// The player's lifetime figures. Each feature reports here at the one place it does the thing; the
// figures stay in memory and go into the store with the game's save. Figures another feature
// already keeps (weapons sold, tanks, storms passed, the highest tier, achievement levels) stay
// with that feature.
#include <cstdint>

#include "engine/singleton_behaviour.h"
#include "game/board/state/income_history.h"

struct StatisticsFigures {
  double secondsPlayed = 0;
  int32_t sessions = 0;
  int32_t merges = 0;
  int32_t weaponsBought = 0;
  double coinsEarned = 0;
  double coinsThisRun = 0;  // since the last prestige that started the board again
  int32_t prestiges = 0;
  int32_t videosWatched = 0;
  int32_t xCoinsEarned = 0;
  int32_t xCoinsSpent = 0;
  int32_t ticketsEarned = 0;
  int32_t ticketsSpent = 0;
  int32_t pinatasBroken = 0;
};

class Statistics : public engine::SingletonBehaviour<Statistics> {
 public:
  static constexpr const char* kTimePlayedKey = "StatsTimePlayed";
  static constexpr const char* kSessionsKey = "StatsSessions";
  static constexpr const char* kMergesKey = "StatsMerges";
  static constexpr const char* kWeaponsBoughtKey = "StatsWeaponsBought";
  static constexpr const char* kCoinsEarnedKey = "StatsCoinsEarned";
  static constexpr const char* kCoinsThisRunKey = "StatsCoinsThisRun";
  static constexpr const char* kPrestigesKey = "StatsPrestiges";
  static constexpr const char* kVideosWatchedKey = "StatsVideosWatched";
  static constexpr const char* kXCoinsEarnedKey = "StatsXCoinsEarned";
  static constexpr const char* kXCoinsSpentKey = "StatsXCoinsSpent";
  static constexpr const char* kTicketsEarnedKey = "StatsTicketsEarned";
  static constexpr const char* kTicketsSpentKey = "StatsTicketsSpent";
  static constexpr const char* kPinatasBrokenKey = "StatsPinatasBroken";
  static constexpr const char* kIncomeKey = "StatsIncomeHistory";

  // Read before any feature's first step, so nothing reported early is lost.
  void Awake() override;
  void Start() override;
  void Update() override;

  void OnCoinsEarned(double coins);
  void OnXCoins(double change);  // earned when positive, spent when negative
  void OnTicketsEarned(int32_t tickets);
  void OnTicketsSpent(int32_t tickets);
  void OnWeaponBought();
  void OnVideoWatched();
  void OnPinataBroken();
  // A prestige that starts the board again: a new run begins.
  void OnNewRun();
  // The coins of this run start again from nothing, as the prestige's guard wipes what the leaving
  // weapons still paid.
  void RestartRunCoins() { figures_.coinsThisRun = 0; }

  // Into the store; the save calls it, so the figures are committed with the game.
  void Store() const;

  const StatisticsFigures& figures() const { return figures_; }
  const IncomeHistory& income() const { return income_; }

 private:
  void Restore();
  void RestoreIncome();

  StatisticsFigures figures_;
  IncomeHistory income_;
};

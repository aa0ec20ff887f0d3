#pragma once
// The purpose of a rewarded video: which feature's reward a watched video pays.
#include <cstdint>
#include <string_view>

enum class VideoType : int32_t {
  DoubleCoinsProduction = 0,
  MysteryBox = 1,
  GetMinionFromShop = 2,
  WelcomeBack = 3,
  CoinsBox = 4,
  PickABoxMinigame = 5,
  ReduceDailyTimer = 6,
  DoublePinata = 7,
  Ticket = 8,
  WeaponBox = 9,
  TwoInOne = 10,
  MagnetBox = 11,
  DiscoBomb = 12,
  LevelUp = 13,
  PrestigeBoost = 14,
  SpeedBoostBox = 15,
  NotEnoughCoinsUpgrade = 16,
  ExtendBonus = 17,
  SuperUpgrade = 18,
  GoldenWeaponsBox = 19,
  RoundBooster = 20,
  UnlockCell = 21,
  PinataHead = 22,
  FlyingItem = 23,
  FasterWeaponsUpgradeForAds = 24,
  WeaponsUpgradeForAds = 25,
  ProfitUpgradeForAds = 26,
};

inline constexpr int32_t kVideoTypeCount = 27;

// The value's name; empty for a number outside the enumeration.
std::string_view VideoTypeName(VideoType type);

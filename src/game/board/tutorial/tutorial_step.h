#pragma once
// The steps of the new player's tutorial, in order; stored as their numbers.
#include <cstdint>

enum class TutorialStep : int32_t {
  Welcome = 0,
  TapToOpenCrates = 1,
  LetsDoItAgain = 2,
  IdenticalCanBeMerged = 3,
  DisplayAnimation = 4,
  RepeatedlyTapDoDrop = 5,
  WaitingBeforeShop = 6,
  OpenTheShop = 7,
  UseYourCoins = 8,
  Finished = 9,
};

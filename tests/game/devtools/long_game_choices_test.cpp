#include "game/devtools/long_game_choices.h"

#include <gtest/gtest.h>

namespace {

using LongGameChoices::PrestigePays;
using LongGameChoices::TankPays;

TEST(LongGameChoicesTest, ADestroyPaysOnceItsPartsRaiseProductionByHalf) {
  struct Case {
    int32_t gained, held;
    bool pays;
  };
  const Case cases[] = {
      {50, 0, true},                      // (100 + 50) / 100
      {49, 0, false},                     //
      {550, 1000, true},                  // half of 1100
      {549, 1000, false}, {0, 0, false},  // a destroy that pays nothing never pays
  };
  for (const Case& c : cases) EXPECT_EQ(PrestigePays(c.gained, c.held), c.pays) << c.gained << " of " << c.held;
}

TEST(LongGameChoicesTest, ATankPaysWhenItBeatsBothKeepingThePartsAndDestroyingNow) {
  const Prestige::TankPrestige tank{2500, 100};
  struct Case {
    double factor;
    int32_t held, gained;
    bool pays;
  };
  const Case cases[] = {
      {10, 2499, 0, false},     // not enough parts
      {10, 2500, 0, false},     // 100 x (100 + 0) is below 10 x (100 + 2500)
      {10, 2800, 0, true},      // 100 x 400 beats 10 x 2900
      {10, 2800, 1000, true},   // and a destroy now: 10 x 3900
      {10, 2800, 1100, false},  // 10 x 4000 is as much: no rise
  };
  for (const Case& c : cases)
    EXPECT_EQ(TankPays(tank, c.factor, c.held, c.gained), c.pays) << c.held << " held, " << c.gained << " on offer";
}

}  // namespace

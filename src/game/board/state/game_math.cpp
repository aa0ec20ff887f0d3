/*
 * Builds and serves the production table by tier. FillList must run first, because lookups in an
 * empty table log an error and return 0. A second copy keeps the values as built while
 * SetValueIntoMinionsProduceList changes the live ones.
 */
#include "game/board/state/game_math.h"

#include <string>

#include "engine/log.h"

namespace {

constexpr int kMultiplications = 505;
constexpr int kFirstHalvedEntry = 11;
constexpr int kLastHalvedEntry = 504;

}  // namespace

std::vector<double> GameMath::minionsProduceList;
std::vector<double> GameMath::minionsBaseProduceList;

void GameMath::FillList() {
  if (!minionsProduceList.empty()) return;
  double value = WeaponStartValue;
  minionsProduceList.reserve(kMultiplications + 1);
  minionsProduceList.push_back(value);
  // Gives 506 entries, 0 to 505: 3.5, then about 11.2, then about 35.84.
  for (int i = 0; i < kMultiplications; ++i) {
    value *= WeaponFactor;
    minionsProduceList.push_back(value);
  }
  // Halving after the fill keeps it from compounding: entry 11 is 1.6 times entry 10, but entry 12
  // is again 3.2 times entry 11.
  for (int i = kFirstHalvedEntry; i <= kLastHalvedEntry; ++i) minionsProduceList[i] /= 2;
  minionsBaseProduceList = minionsProduceList;
}

double GameMath::GetCoinsAmountMinionProduce(int minionIndex) {
  if (!IsTier(minionIndex)) return 0;
  return minionsProduceList[minionIndex];
}

void GameMath::SetValueIntoMinionsProduceList(int index, double value) {
  if (!IsTier(index)) return;
  minionsProduceList[index] = value;
}

double GameMath::GetBaseCoinsAmount(int minionIndex) {
  if (!IsTier(minionIndex)) return 0;
  return minionsBaseProduceList[minionIndex];
}

void GameMath::Clear() {
  minionsProduceList.clear();
  minionsBaseProduceList.clear();
}

bool GameMath::IsTier(int index) {
  if (index >= 0 && static_cast<size_t>(index) < minionsProduceList.size()) return true;
  engine::Log::Error("GameMath: tier " + std::to_string(index) + " out of range (table has " +
                     std::to_string(minionsProduceList.size()) + " entries)");
  return false;
}

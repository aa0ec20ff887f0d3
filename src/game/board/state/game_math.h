// The production table: coins one weapon of each tier yields per production tick, before
// multipliers.
#pragma once

#include <vector>

class GameMath {
 public:
  static constexpr double WeaponStartValue = 3.5;
  // The factor is a single-precision 3.2; the table depends on that exact value.
  static constexpr double WeaponFactor = static_cast<double>(3.2f);

  static std::vector<double> minionsProduceList;
  // The same table before any rarity factor was written into it.
  static std::vector<double> minionsBaseProduceList;

  // Builds the table once per run. Later calls keep the existing table, so rarity factors
  // written into it survive a scene reload.
  static void FillList();
  // Entry `minionIndex`, or 0 (with a log line) outside the table.
  static double GetCoinsAmountMinionProduce(int minionIndex);
  static void SetValueIntoMinionsProduceList(int index, double value);
  // Entry `minionIndex` as built, whatever factor the table now holds; 0 outside the table.
  static double GetBaseCoinsAmount(int minionIndex);

  // Empties the table so the next FillList builds it afresh, as a new start of the program does.
  static void Clear();

 private:
  static bool IsTier(int index);
};

/*
 * Turns the switch's number into a purchase mode, 0 for x1 and the rest for Max, and swaps both
 * button sprites to match.
 */
#include "game/progression/upgrades/buying_factor.h"

void BuyingFactor::OnClick_Switch(int i) {
  buyFactor = i != 0 ? BuyFactor::Max : BuyFactor::x1;
  UpdateUI();
}

void BuyingFactor::UpdateUI() {
  if (x1Image) x1Image->sprite = buyFactor == BuyFactor::x1 ? x1PressedSpr : x1NormalSpr;
  if (maxImage) maxImage->sprite = buyFactor == BuyFactor::Max ? maxPressedSpr : maxNormalSpr;
}

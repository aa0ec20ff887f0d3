/*
 * Turns a press on a buy button into purchases. The press starts a timer that waits out holdTime
 * and then buys at each clickTime, and its end buys once more through the same Click. Click hands
 * the purchase to the row, tells the panel's helper, and may then raise the offer of coins for a
 * video.
 */
#include "game/progression/upgrades/click_on_hold.h"

#include "engine/engine.h"
#include "engine/time.h"
#include "game/board/state/game_manager.h"
#include "game/progression/upgrades/upgrade_for_video_if_not_enough_coins.h"
#include "game/progression/upgrades/upgrade_ui_item.h"
#include "game/progression/upgrades/upgrades_manager.h"

void ClickOnHold::OnPointerDown(engine::PointerEventData&) {
  pointerDown = true;
  holdTimePassed = false;
  timer = 0;
}

void ClickOnHold::Update() {
  if (!pointerDown || !upgrade) return;
  // While the price is out of reach the timer stands still, so the hold carries on from the same
  // point if coins arrive.
  if (!upgrade->EnoughCoinsToMakeUpgrade()) {
    DisplayGrayPressedSprite();
    return;
  }
  DisplayGreenDarkSprite();
  upgrade->AllowSetColorToBuyButton(false);
  timer += engine::Time::deltaTime();
  if (!holdTimePassed) {
    if (timer > holdTime) {
      // The repeat delay is counted from here: with 0.5 and 0.095 the first repeat comes about 0.6
      // s after the press.
      timer = 0;
      holdTimePassed = true;
    }
    return;
  }
  if (timer > clickTime) {
    Click();
    // Zeroed, not reduced by clickTime, so the excess of a long frame is dropped and never becomes
    // extra purchases.
    timer = 0;
  }
}

void ClickOnHold::OnPointerUp(engine::PointerEventData&) { Release(); }

void ClickOnHold::Release() {
  // The finger lifting and the helper can both end one press; the flag lets only the first of them
  // buy.
  if (!pointerDown) return;
  pointerDown = false;
  Click();
  if (upgrade) {
    upgrade->AllowSetColorToBuyButton(true);
    upgrade->UpdateUI();
  }
}

void ClickOnHold::Click() {
  if (!upgrade) return;
  upgrade->OnClick_Upgrade();
  if (clickOnHoldHelper) clickOnHoldHelper->OnHoldDownUpgradeButton();
  UpgradesManager* manager = UpgradesManager::Instance();
  if (updateNotificationIcon && manager) manager->ShowExclamationIfEnoughCoins();
  // CoinsToNextUpgrade logs an error for any other currency, so the currency is tested first.
  if (upgrade->GetCurrency() != Upgrades::Currency::Coins || upgrade->GetCurrentLevel() < 1) return;
  UpgradeForVideoIfNotEnoughCoins* offer = manager ? manager->UpgradeForVideoIfNotEnoughCoins.get() : nullptr;
  const GameManager* gm = GameManager::Instance();
  if (!offer || !offer->FeatureEnabled || !gm) return;
  const std::optional<double> cost = upgrade->CoinsToNextUpgrade();
  if (!cost || *cost <= gm->TotalCoins) return;
  // The offer is sized by the weapon-level row's price, whichever row was pressed.
  const Upgrades::UpgradeBase* weapons = UpgradesManager::At(UpgradeSlot::BetterBoxes);
  if (weapons && weapons->UIItem) offer->NotEnoughCoins(weapons->UIItem->GetNextUpgradeCost());
}

void ClickOnHold::UpgradeVideoWatched() {
  if (upgrade) upgrade->Upgrade();
}

void ClickOnHold::DisplayGreenDarkSprite() {
  const UpgradesManager* m = UpgradesManager::Instance();
  if (!button || !m || !upgrade) return;
  button->sprite =
      upgrade->GetCurrency() == Upgrades::Currency::Gems ? m->GemsGreenDarkBuyBtn : m->CoinsGreenDarkBuyBtn;
}

void ClickOnHold::DisplayGrayPressedSprite() {
  const UpgradesManager* m = UpgradesManager::Instance();
  if (!button || !m || !upgrade) return;
  button->sprite = upgrade->GetCurrency() == Upgrades::Currency::Gems ? m->GemsGrayPressedBtn : m->CoinsGrayPressedBtn;
}

void ClickOnHoldHelper::Update() {
  if (!upgradeButtonWasPressed || engine::Engine::Current().eventSystem().pointerCount() > 0) return;
  // Cleared before the loop because Release can set it again through Click; the next pass then
  // finds no pointer down and buys nothing.
  upgradeButtonWasPressed = false;
  for (const auto& hold : clickOnHoldObjectsList)
    if (hold) hold->Release();
}

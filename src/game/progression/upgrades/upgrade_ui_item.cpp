/*
 * Runs one row of the upgrades panel: it draws the upgrade's texts, price and button, and takes
 * payment for its levels. A click repeats BuyOneLevel, which charges, raises the level and
 * refreshes the panel, and the follow-ups run only after the last purchase. Free levels come
 * through Upgrade and ApplySuperUpgrade, which charge nothing. Payment and sprites go by the row's
 * own currency field, so it must match the upgrade shown.
 */
#include "game/progression/upgrades/upgrade_ui_item.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/tween.h"
#include "game/board/sound/sound_manager.h"
#include "game/board/state/game_manager.h"
#include "game/board/state/utilities.h"
#include "game/config/simple_version.h"
#include "game/monetisation/ads_manager.h"
#include "game/progression/levels/levels_manager.h"
#include "game/progression/prestige/upgrade_prestige.h"
#include "game/progression/upgrades/buying_factor.h"
#include "game/progression/upgrades/offline_production_current_percents.h"
#include "game/progression/upgrades/super_upgrade.h"
#include "game/progression/upgrades/upgrades_manager.h"
#include "game/services/analytics_manager.h"
#include "game/ui/amount_text.h"

using Upgrades::Currency;

namespace {

void PlaySound(Sounds s) {
  if (auto* sounds = SoundManager::Instance()) sounds->PlaySound(s);
}

const UpgradesManager* Manager() { return UpgradesManager::Instance(); }

}  // namespace

void UpgradeUIItem::UpdateUI(Upgrades::UpgradeBase* shown) {
  upgrade = shown;
  UpdateUI();
}

void UpgradeUIItem::UpdateUI() {
  Upgrades::UpgradeBase* u = upgrade.get();
  if (!u) return;
  // With MaxLevel 10 a level of 12 drops to 9 before anything is drawn; the stored value is not
  // written here.
  if (u->CurrentLevel > u->LastLevel()) u->CurrentLevel = std::max(0, u->LastLevel());
  if (titleText) titleText->text = u->Name;
  if (descriptionText) descriptionText->text = u->Description;
  // Skipped while a held button shows its pressed sprite, which a refresh would otherwise replace.
  if (canSetColorToBuyButton) SetColorToBuyButton();
  const bool last = u->AtLastLevel();
  if (priceText) {
    ShowPrice(u->CurrentLevel == 0 ? u->BasePrice : GetCurrentUpgradeCost(), last);
  }
  if (buyButtonImg) {
    // Set even when colouring is held back, so a hold that reaches the last level still turns the
    // button gray.
    if (last) buyButtonImg->sprite = GraySprite();
    // At the last level the button stops receiving presses.
    buyButtonImg->raycastTarget = !last;
  }
  // Levels count from 0 but are shown from 1: with MaxLevel 51, level 0 reads 1/51 and level 50
  // reads 51/51.
  if (levelText) levelText->text = std::to_string(u->CurrentLevel + 1) + "/" + std::to_string(u->MaxLevel);
}

void UpgradeUIItem::ShowPrice(double price, bool last) {
  const engine::Text* text = priceText.get();
  // Skips the formatting when nothing changed. The text object is part of the comparison, so a
  // newly assigned one is filled even at the same price.
  if (shownPrice_.text == text && shownPrice_.price == price && shownPrice_.last == last) return;
  ui::ShowAmounts(priceText.get(), [last, price] { return last ? "MAX" : Utilities::NiceCurrencyFormat(price, 2); });
  shownPrice_ = ShownPrice{text, price, last};
}

std::string UpgradeUIItem::GreenSprite() const {
  const UpgradesManager* m = Manager();
  if (!m) return "button_green";
  return currency == Currency::Gems ? m->GemsGreenBuyBtn : m->CoinsGreenBuyBtn;
}

std::string UpgradeUIItem::GraySprite() const {
  const UpgradesManager* m = Manager();
  if (!m) return "button_gray";
  return currency == Currency::Gems ? m->GemGrayBuyBtn : m->CoinsGrayBuyBtn;
}

void UpgradeUIItem::SetColorToBuyButton() {
  if (!buyButtonImg) return;
  buyButtonImg->sprite = EnoughCoinsToMakeUpgrade() ? GreenSprite() : GraySprite();
  // Overrides the green sprite when the player could pay but no level is left to buy.
  if (upgrade && upgrade->AtLastLevel()) buyButtonImg->sprite = GraySprite();
}

bool UpgradeUIItem::EnoughCoinsToMakeUpgrade() const {
  const GameManager* gm = GameManager::Instance();
  if (!upgrade || !gm) return false;
  const double price = GetCurrentUpgradeCost();
  if (currency == Currency::Gems) return gm->TotalGems >= price;
  if (currency == Currency::Coins) return gm->TotalCoins >= price;
  return false;
}

// Gives no value, instead of 0, for a row not priced in coins, so a caller cannot mistake it for a
// free level. GetNextUpgradeCost takes both currencies and falls back to 0 without logging.
std::optional<double> UpgradeUIItem::CoinsToNextUpgrade() const {
  if (!upgrade || currency != Currency::Coins) {
    engine::Log::Error(kWrongFormat);
    return std::nullopt;
  }
  return GetCurrentUpgradeCost();
}

double UpgradeUIItem::GetNextUpgradeCost() const {
  if (!upgrade || (currency != Currency::Coins && currency != Currency::Gems)) return 0;
  return GetCurrentUpgradeCost();
}

double UpgradeUIItem::GetCurrentUpgradeCost() const {
  return upgrade ? upgrade->PriceAtLevel(upgrade->CurrentLevel) : 0;
}

double UpgradeUIItem::GetUpgradeCostAtLevel(int32_t level) const { return upgrade ? upgrade->PriceAtLevel(level) : 0; }

bool UpgradeUIItem::WantsFreeLevel() const { return upgrade && !upgrade->AtLastLevel() && !EnoughCoinsToMakeUpgrade(); }

bool UpgradeUIItem::BuyOneLevel() {
  GameManager* gm = GameManager::Instance();
  // The highest level that may still buy is MaxLevel - 2: with MaxLevel 10, buying at 8 leads to
  // 9, the last.
  if (!upgrade || !gm || upgrade->CurrentLevel > upgrade->MaxLevel - 2 || !EnoughCoinsToMakeUpgrade()) return false;
  // Read before OnUpgradeBought, which raises the level and with it the price.
  const double price = GetCurrentUpgradeCost();
  if (currency == Currency::Gems)
    gm->AddGems(-price);
  else
    gm->AddCoins(-price);
  upgrade->OnUpgradeBought();
  if (auto* m = UpgradesManager::Instance()) m->UpdateUpgradesUI();
  PlaySound(Sounds::OnMinionBuy);
  if (isOfflineProduction && offlinePercents) offlinePercents->OnLevelUp(upgrade->CurrentLevel);
  return true;
}

void UpgradeUIItem::OnClick_Upgrade() {
  const UpgradesManager* m = Manager();
  const bool max = m && m->BuyingFactor && m->BuyingFactor->GetBuyFactor() == BuyFactor::Max;
  int bought = 0;
  // Under Max the loop ends when BuyOneLevel refuses, either at the last level or when the next
  // price cannot be paid; otherwise it stops after one.
  while (BuyOneLevel()) {
    ++bought;
    if (!max) break;
  }
  // Three levels bought in one click run the follow-ups three times, each seeing the final level.
  for (int i = 0; i < bought; ++i) AfterPurchase();
}

void UpgradeUIItem::AfterPurchase() {
  MaybeOfferSuperUpgrade();
  if (!Configuration::SimpleVersion::IsEnabled()) return;
  SpawnPlusOne();
  if (auto* prestige = Upgrades::UpgradePrestige::Instance()) prestige->OnUpgrade(upgrade.get());
}

void UpgradeUIItem::MaybeOfferSuperUpgrade() {
  const AdsManager* ads = AdsManager::Instance();
  const SuperUpgrade* super = SuperUpgrade::Instance();
  if (!upgrade || upgrade->Name != kSuperUpgradeName || !ads || !ads->IsVideoAvailable() || !super) return;
  // With Frequency 5 every fifth counted purchase gets a roll. Purchases made while no video is
  // available return above and are not counted.
  if (++currentSuperUpgradeCounter < super->Frequency) return;
  // Restarts whether or not the roll below wins, so a lost roll waits for a full new round.
  currentSuperUpgradeCounter = 0;
  // A Chance of 50 wins on draws 0 to 49.
  if (engine::Random::Range(0, 100) >= super->Chance) return;
  if (videoButton) videoButton->SetActive(true);
  if (superUpgradePowerText) superUpgradePowerText->text = "+" + std::to_string(super->Power);
  if (auto* analytics = AnalyticsManager::Instance()) analytics->SendEvent(AnalyticsEvent::SuperUpgrade_ButtonAppear);
}

// Grants one level without payment. The last level is checked here because OnUpgradeBought does
// not check it.
void UpgradeUIItem::Upgrade() {
  if (!upgrade) return;
  if (upgrade->AtLastLevel()) {
    engine::Log::Info("A free level for \"" + upgrade->Name + "\" is not granted past its last level");
    return;
  }
  upgrade->OnUpgradeBought();
  if (auto* m = UpgradesManager::Instance()) m->UpdateUpgradesUI();
  PlaySound(Sounds::OnMinionBuy);
  SpawnPlusOne();
  if (auto* prestige = Upgrades::UpgradePrestige::Instance()) prestige->OnUpgrade(upgrade.get());
}

void UpgradeUIItem::SpawnPlusOne() {
  const UpgradesManager* m = Manager();
  if (!m || !m->plusOneTemplate || !plusOneParent) return;
  engine::GameObject* plus = engine::Instantiate(*m->plusOneTemplate, plusOneParent.get());
  plus->SetActive(true);
  plus->transform().localScale = {kPlusOneScale, kPlusOneScale};
  // Every step is measured from the starting height, so the sign rises by 30, wavers and settles
  // 26 above it before fading, about 0.9 s in all.
  const float y = plus->transform().anchoredPosition.y;
  auto sequence = engine::NewSequence();
  sequence->Append(engine::DOAnchorPosY(plus, y + 30, 0.25f));
  for (const float to : {26.f, 28.f, 27.f, 26.f}) sequence->Append(engine::DOAnchorPosY(plus, y + to, 0.1f));
  if (auto* image = plus->GetComponent<engine::Image>()) sequence->Append(engine::DOFade(image, 0, 0.25f));
  engine::Destroy(plus, kPlusOneLife);
}

void UpgradeUIItem::OnClick_WatchVideoSuperUpgrade() {
  if (auto* ads = AdsManager::Instance()) ads->ShowRewardedVideoForSuperUpgrade(this);
}

void UpgradeUIItem::OnVideoWatched() {
  // Hidden before the reward is given, so one offer cannot be taken again from the same button.
  if (videoButton) videoButton->SetActive(false);
  SuperUpgrade* super = SuperUpgrade::Instance();
  if (!super) return;
  super->ShowRewardOnVideoWatched(*this);
  // Integer division: a Power of 10 raises the player's level by 5, and an odd Power rounds down.
  // It uses the full Power even when the row had fewer levels left.
  if (auto* levels = Levels::LevelsManager::Instance()) levels->IncreaseCurrentLevelBy(super->Power / 2);
}

// Adds exactly the levels asked for without testing the last level, so the caller must pass no
// more than remain. Each level is written as it is added, while the panel refresh and sound come
// once at the end.
void UpgradeUIItem::ApplySuperUpgrade(int32_t power) {
  if (!upgrade) return;
  for (int32_t i = 0; i < power; ++i) upgrade->OnUpgradeBought();
  if (auto* m = UpgradesManager::Instance()) m->UpdateUpgradesUI();
  PlaySound(Sounds::OnMinionBuy);
}

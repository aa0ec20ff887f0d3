/*
 * Runs the prestige that trades the board for gun parts, from the side button and its panels to
 * the payout. Opening the panel refreshes goldAfterPrestige and the texts; the confirm step then
 * pays that amount, resets the run and starts the result effect, leaving weapon removal and coin
 * wiping to delayed calls. A rewarded video can pay the same amount once more, and a second path
 * sells it for tickets while the board stays. Both paths read goldAfterPrestige, so it has to be
 * calculated before either one pays, and canClickPrestigeButtonFlag makes every recalculation give
 * zero while a prestige settles.
 */
#include "game/progression/prestige/gold_prestige.h"

#include "engine/log.h"
#include "engine/store/prefs.h"
#include "game/board/grid/clicker.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/save/stored_value.h"
#include "game/board/sound/sound_manager.h"
#include "game/board/state/game_manager.h"
#include "game/board/state/statistics.h"
#include "game/board/state/utilities.h"
#include "game/boosters/ticket_boosters/magnet_merge.h"
#include "game/boosters/tickets/tickets.h"
#include "game/monetisation/ads_manager.h"
#include "game/progression/prestige/gun_parts.h"
#include "game/progression/prestige/prestige_effect.h"
#include "game/progression/prestige/prestige_reset.h"
#include "game/progression/upgrades/gem_upgrades.h"
#include "game/progression/upgrades/upgrades_manager.h"
#include "game/services/analytics_manager.h"
#include "game/services/palzo_analytics_manager.h"

namespace Prestige {

// OnClick_Prestige sets this flag; a premium prestige, which keeps the weapons, leaves it as it
// was.
bool GoldPrestige::WasActivated() { return ReadStoredFlag(kWasActivatedKey); }

namespace {

void PlaySound(Sounds s) {
  if (auto* sounds = SoundManager::Instance()) sounds->PlaySound(s);
}
void Report(AnalyticsEvent e) {
  if (auto* analytics = AnalyticsManager::Instance()) analytics->SendEvent(e);
}
int32_t HighestTier() {
  const MinionsManager* mm = MinionsManager::Instance();
  return mm ? mm->LastUnlockedMinion : 0;
}
int32_t TotalGold() {
  const GameManager* gm = GameManager::Instance();
  return gm ? gm->TotalGold : 0;
}
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->text = value;
}
void SetShown(const engine::Ref<engine::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

void GoldPrestige::Awake() {
  // The type must match the one OnClick_DestroyWeaponsWithBoost asks for, or the second payment
  // would not arrive.
  if (auto* ads = AdsManager::Instance())
    ads->SetReceiver(VideoType::PrestigeBoost, this, &GoldPrestige::OnVideoWatched);
}

void GoldPrestige::Start() {
  InvokeRepeating("CheckPrestigeBtnAvailability", 0, kAvailabilityPeriod, [this] { CheckPrestigeBtnAvailability(); });
}

void GoldPrestige::CalculateGoldAfterPrestige() {
  // For the ten seconds after a prestige the result is zero, whatever the tier, so a refresh in
  // that time cannot offer gun parts again.
  if (!canClickPrestigeButtonFlag) {
    goldAfterPrestige = 0;
    return;
  }
  const auto* moreGold = UpgradesManager::At<Upgrades::For_Gems::MoreGold>(UpgradeSlot::MoreGold);
  goldAfterPrestige = GunPartsFor(HighestTier(), moreGold ? moreGold->GetGoldPrestigeMultiplier() : 1.f,
                                  UpgradesManager::LevelAt(UpgradeSlot::BetterBoost));
}

void GoldPrestige::UpdateUI() {
  CalculateGoldAfterPrestige();
  const int32_t gold = TotalGold();
  SetText(totalGoldText, Utilities::NiceCurrencyFormat(gold, 2));
  if (goldAfterPrestigeText) {
    // At tier 0, as right after a prestige, the panel shows 0 and the present total. Otherwise,
    // with 300 held and 200 to come, the two amounts are 200 and 500.
    const bool none = HighestTier() <= 0;
    SetText(goldAfterPrestigeText, none ? "0" : Utilities::NiceCurrencyFormat(goldAfterPrestige, 2));
    SetText(boostAfterPrestigeText, Utilities::NiceCurrencyFormat(none ? gold : gold + goldAfterPrestige, 2));
    SetText(boostAfterPrestigeText2, Utilities::NiceCurrencyFormat(goldAfterPrestige, 2));
  }
  // The level counts from zero: level 0 gives 1%, level 4 gives 5%.
  SetText(boostPerPrestigeText,
          "BOOST PER PRESTIGE: " + std::to_string(UpgradesManager::LevelAt(UpgradeSlot::BetterBoost) + 1) + "%");
  SetText(currentBoostText, Utilities::NiceCurrencyFormat(gold, 2));
  // Tier 7 is the first that enables the buttons, the same as kFirstPayingTier.
  const bool available = HighestTier() > kEnabledAboveTier;
  SetButton(restartBtnImage, available, restartBtnActiveSpr, restarBtnUnactiveSpr);
  SetButton(premiumPrestigeBtnImage, available, premiumRestartBtnActiveSpr, premiumRestartBtnUnactiveSpr);
}

void GoldPrestige::SetButton(const engine::Ref<engine::Image>& image, bool on, const std::string& activeSpr,
                             const std::string& inactiveSpr) {
  if (!image) return;
  // The Button is looked up on the image's own object, so sprite and clickability change together.
  image->sprite = on ? activeSpr : inactiveSpr;
  if (auto* button = image->GetComponent<engine::Button>()) button->interactable = on;
}

void GoldPrestige::CheckPrestigeBtnAvailability() {
  // The side button appears at tier 9, two tiers after the panel's own buttons are enabled, and
  // stays once a prestige has been done, though the tier then falls to 0.
  const bool shown = HighestTier() > kButtonAboveTier || WasActivated();
  if (prestigeButton && prestigeButton->activeSelf() != shown) prestigeButton->SetActive(shown);
}

void GoldPrestige::OnClick_OpenPanel() {
  SetShown(prestigePanel, true);
  PlaySound(Sounds::OpenPanel);
  UpdateUI();
}

void GoldPrestige::OnClick_ClosePanel() {
  SetShown(prestigePanel, false);
  PlaySound(Sounds::ClosePanel);
}

void GoldPrestige::OnClick_OpenAreYouSurePanel() {
  SetShown(areYouSurePanel, true);
  PlaySound(Sounds::ButtonClick);
}

void GoldPrestige::OnClick_CloseAreYouSurePanel() { SetShown(areYouSurePanel, false); }

void GoldPrestige::OnClick_Prestige() {
  // The guard drops repeated clicks for kClickGuardSeconds, longer than the removal and coin calls
  // scheduled below, which end at 3 s.
  if (!canClickPrestigeButtonFlag) return;
  canClickPrestigeButtonFlag = false;
  Invoke("AllowPrestige", kClickGuardSeconds, [this] { canClickPrestigeButtonFlag = true; });
  boostVideoPending = false;
  // Must come before LastUnlockedMinion is zeroed, or the record of this run's tier is lost.
  StoreHighestReached();
  ZeroCoins();
  if (auto* statistics = Statistics::Instance()) statistics->OnNewRun();
  if (magnetMerge) magnetMerge->SetMagnetToPauseAfterPrestige();
  ScheduleWeaponRemoval(*this);
  if (MinionsManager* mm = MinionsManager::Instance()) mm->LastUnlockedMinion = 0;
  if (GameManager* gm = GameManager::Instance()) gm->TotalGold = SaturatingAdd(gm->TotalGold, goldAfterPrestige);
  // Kept for the video and the effect, because the recalculation below sets goldAfterPrestige to 0
  // while the guard is on.
  lastPrestigeGoldAmount = goldAfterPrestige;
  if (UpgradesManager* upgrades = UpgradesManager::Instance()) upgrades->ResetAllCoinsUpgrades();
  SetShown(exclamation, false);
  PlaySound(Sounds::SuccesfulPurchase);
  Report(AnalyticsEvent::ApplyPrestige);
  ForgetWeapons();
  engine::Prefs::SetInt(kWasActivatedKey, 1);
  if (Clicker* clicker = Clicker::Instance()) clicker->ResetTimerAfterPrestige();
  CalculateGoldAfterPrestige();
  if (GameManager* gm = GameManager::Instance()) gm->ResetCoinsSec();
  Invoke("UpdateUI", kUpdateUIDelay, [this] { UpdateUI(); });
  GuardCoins(*this, totalCoinsText);
  SetShown(areYouSurePanel, false);
  SetShown(prestigePanel, false);
  if (prestigeEffect) prestigeEffect->ShowEffect(PrestigeType::Guns, lastPrestigeGoldAmount);
  StopWeaponBox();
}

void GoldPrestige::OnClick_DestroyWeaponsWithBoost() {
  AdsManager* ads = AdsManager::Instance();
  // Read before OnClick_Prestige, which turns the flag off. With the guard already on, no prestige
  // happens and so no video is shown.
  const bool video = ads && ads->IsVideoAvailable() && canClickPrestigeButtonFlag;
  SetShown(areYouSurePanel, false);
  OnClick_Prestige();
  // Asked after the prestige, which clears any earlier request, so only this prestige's video pays.
  if (video) {
    boostVideoPending = true;
    ads->ShowRewardedVideo(VideoType::PrestigeBoost);
  }
}

void GoldPrestige::OnVideoWatched() {
  Report(AnalyticsEvent::Video_PrestigeBoost);
  if (auto* social = engine::ActiveScene().FindObjectOfType<Palzo::PalzoAnalyticsManager>())
    social->TrackEvent("rewarded_shown_prestige");
  // Only a request made by the last prestige pays, and clearing the flag first makes a repeated
  // callback pay nothing. After a prestige for 200, the video adds another 200.
  if (!boostVideoPending) return;
  // The boost is the same gun parts once more.
  boostVideoPending = false;
  if (GameManager* gm = GameManager::Instance()) gm->TotalGold = SaturatingAdd(gm->TotalGold, lastPrestigeGoldAmount);
  UpdateUI();
}

// Zero without a tickets object, so the price check in OnClick_PremiumPrestige fails before
// tickets is used.
int32_t GoldPrestige::HeldTickets() const { return tickets ? tickets->GetTicketsCount() : 0; }

void GoldPrestige::OnClick_OpenPremiumPrestigePanel() {
  SetShown(premiumPrestigePanel, true);
  PlaySound(Sounds::OpenPanel);
  premiumPaid_ = false;
  // The amount is the one UpdateUI last calculated; opening this panel does not recalculate it.
  SetText(preminumGunsPartsText, Utilities::NiceCurrencyFormat(goldAfterPrestige, 2));
  SetButton(spentTicketsBtnImage, HeldTickets() >= kPremiumTicketsPrice, spentTicketsActiveSpr,
            spentTicketsUnactiveSpr);
}

void GoldPrestige::OnClick_ClosePremiumPrestigePanel() {
  SetShown(premiumPrestigePanel, false);
  PlaySound(Sounds::ClosePanel);
}

void GoldPrestige::OnClick_PremiumPrestige() {
  if (premiumPaid_ || !PremiumPanelShown()) return;
  // Checked before the tickets are taken, so a prestige worth nothing costs nothing.
  if (goldAfterPrestige <= 0) {
    engine::Log::Info("A premium prestige now gives no gun parts");
    return;
  }
  // The balance may have changed since the panel opened.
  if (HeldTickets() < kPremiumTicketsPrice || !tickets->DecreaseTicketsCount(kPremiumTicketsPrice)) {
    engine::Log::Info("Not enough tickets for the premium prestige");
    return;
  }
  // Set only once the tickets are gone: a refused payment can be tried again without reopening the
  // panel.
  premiumPaid_ = true;
  SetButton(spentTicketsBtnImage, false, spentTicketsActiveSpr, spentTicketsUnactiveSpr);
  StoreHighestReached();
  SetText(successPremiumPrestigeGunsPartsText,
          "YOUR GUNS PARTS: \n " + Utilities::NiceCurrencyFormat(goldAfterPrestige, 2));
  if (GameManager* gm = GameManager::Instance()) gm->TotalGold = SaturatingAdd(gm->TotalGold, goldAfterPrestige);
  SetShown(successPremiumPrestigePanel, true);
}

void GoldPrestige::OnClick_SuccessPremiumPrestige() {
  SetShown(successPremiumPrestigePanel, false);
  SetShown(premiumPrestigePanel, false);
  SetShown(prestigePanel, false);
  Report(AnalyticsEvent::Instant50TicketsPrestige);
}

std::string GoldPrestige::Test_CalculateGoldAfterPrestige() {
  CalculateGoldAfterPrestige();
  return "Gun parts after prestige: " + std::to_string(goldAfterPrestige);
}

}  // namespace Prestige

#pragma once
// The gun-parts prestige: all weapons are destroyed for gun parts, each adding 1 % to all
// production; coins and coin upgrades start again.
#include <cstdint>
#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ui/ui.h"

namespace Tickets {
class MagnetMerge;
class Tickets;
}  // namespace Tickets

namespace Prestige {

class PrestigeEffect;

class GoldPrestige : public engine::Behaviour {
 public:
  static constexpr const char* kWasActivatedKey = "GoldPrestigeWasActivated";
  // Whether the player ever destroyed the weapons for gun parts.
  static bool WasActivated();
  static constexpr float kClickGuardSeconds = 10;
  static constexpr float kUpdateUIDelay = 0.5f;
  static constexpr float kAvailabilityPeriod = 1;
  static constexpr int32_t kButtonAboveTier = 8;
  static constexpr int32_t kEnabledAboveTier = 6;
  static constexpr int32_t kPremiumTicketsPrice = 50;

  // The reward a prestige would pay, as of the latest calculation; it does not follow the tier by
  // itself.
  int32_t goldAfterPrestige = 0;
  // What the latest plain prestige paid; it outlives the reset of goldAfterPrestige so the boost
  // video can pay it again. The premium path does not touch it.
  int32_t lastPrestigeGoldAmount = 0;
  bool canClickPrestigeButtonFlag = true;
  // The destroy-with-boost video was asked for by the prestige that paid lastPrestigeGoldAmount.
  bool boostVideoPending = false;

  engine::Ref<engine::GameObject> prestigeButton;
  engine::Ref<engine::GameObject> prestigePanel, areYouSurePanel, premiumPrestigePanel, successPremiumPrestigePanel;
  engine::Ref<engine::GameObject> exclamation;
  engine::Ref<engine::Text> totalGoldText, goldAfterPrestigeText, currentBoostText, boostAfterPrestigeText,
      boostAfterPrestigeText2, boostPerPrestigeText, preminumGunsPartsText, successPremiumPrestigeGunsPartsText,
      totalCoinsText;
  engine::Ref<engine::Image> restartBtnImage, premiumPrestigeBtnImage, spentTicketsBtnImage;
  std::string restartBtnActiveSpr = "button_red", restarBtnUnactiveSpr = "button_gray";
  std::string premiumRestartBtnActiveSpr = "button_blue", premiumRestartBtnUnactiveSpr = "button_gray";
  std::string spentTicketsActiveSpr = "button_green", spentTicketsUnactiveSpr = "button_gray";
  engine::Ref<PrestigeEffect> prestigeEffect;
  engine::Ref<Tickets::MagnetMerge> magnetMerge;
  engine::Ref<Tickets::Tickets> tickets;

  void Awake() override;
  void Start() override;

  void UpdateUI();
  void CalculateGoldAfterPrestige();
  void OnClick_OpenPanel();
  void OnClick_ClosePanel();
  void OnClick_OpenAreYouSurePanel();
  void OnClick_CloseAreYouSurePanel();
  void OnClick_Prestige();
  void OnClick_DestroyWeaponsWithBoost();
  void OnVideoWatched();
  void CheckPrestigeBtnAvailability();
  void OnClick_OpenPremiumPrestigePanel();
  void OnClick_ClosePremiumPrestigePanel();
  // Gun parts for tickets, the weapons stay: once per opening of the panel.
  void OnClick_PremiumPrestige();
  void OnClick_SuccessPremiumPrestige();
  void OnMinionDiscovered() {}
  std::string Test_CalculateGoldAfterPrestige();

  bool PanelShown() const { return prestigePanel && prestigePanel->activeInHierarchy(); }
  // OnClick_PremiumPrestige relies on this to ignore a click that arrives once the panel is
  // hidden.
  bool PremiumPanelShown() const { return premiumPrestigePanel && premiumPrestigePanel->activeInHierarchy(); }

 private:
  void SetButton(const engine::Ref<engine::Image>& image, bool on, const std::string& activeSpr,
                 const std::string& inactiveSpr);
  int32_t HeldTickets() const;

  // Set by a successful ticket payment and cleared when the premium panel opens.
  bool premiumPaid_ = false;
};

}  // namespace Prestige

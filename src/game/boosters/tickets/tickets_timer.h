/*
 * Declares the component that makes the player wait between free claims; it works with Tickets,
 * which it looks up on its own object.
 */
#pragma once
// The free claim of 5 tickets, open again 12 hours of wall-clock time after each claim.
#include "engine/component.h"
#include "engine/date_time.h"
#include "engine/object.h"
#include "engine/ui/ui.h"

namespace Tickets {

class Tickets;

class Timer : public engine::Behaviour {
 public:
  static constexpr const char* kStoredKey = "TimeToNextTicket";
  static constexpr double kWaitHours = 12;
  static constexpr float kInitDelay = 0.1f;

  // Set by Init from the store or by StartTimer; Update reads it only while isActivated is true.
  engine::DateTime timeToGiveTicket;
  // True while the wait runs and the claim is closed, false when the player may claim.
  bool isActivated = false;
  engine::Ref<engine::Text> timerText;
  engine::Ref<engine::Text> nextTicketIn;
  engine::Ref<engine::Image> claimTicketButton;
  std::string claimTicketColorfulSpr = "button_green";
  std::string claimTicketGraySpr = "button_gray";
  engine::Ref<engine::GameObject> exclamation;

  void Start() override;
  void Update() override;

  void StartTimer();
  void ActivateClaimButton();
  void OnClick_Claim();
  bool IsActivated() const { return isActivated; }

 private:
  void Init();
  void ShowExclamation();
  void SetButtonSprite(const std::string& sprite);
};

}  // namespace Tickets

#pragma once
// Three times the coin production for 300 s per ticket. Its remaining time survives a restart.
#include <string>

#include "engine/object.h"
#include "engine/singleton_behaviour.h"

namespace Tickets {

class TicketActivated;

class BoostedProduction : public engine::SingletonBehaviour<BoostedProduction> {
 public:
  static constexpr const char* kStoredKey = "BoostedProductionTimer";
  static constexpr const char* kCaption = "X3 COINS PRODUCTION";
  static constexpr double kFactor = 3;
  static constexpr int kTicketsCost = 1;

  std::string icon = "icon_x3";
  float duration = 300;
  bool isActivated = false;
  float timer = 0;
  engine::Ref<TicketActivated> ticketActivated;

  // The factor production applies now: 3 while active, else 1.
  static double ProductionFactor();

  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void OnClick_Activate();
  void EndEffect();
  bool IsActivated() const { return isActivated; }
  void SaveTimer();

 private:
  void Run(float seconds);
};

}  // namespace Tickets

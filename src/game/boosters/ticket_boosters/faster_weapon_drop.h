#pragma once
// The faster drop: while it runs the crate interval is halved and the music plays faster. Its
// remaining time survives a restart.
#include <cstdint>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/ui.h"

namespace Tickets {

class ExtendBonusForVideo;

class FasterWeaponDrop : public engine::Behaviour {
 public:
  static constexpr const char* kStoredKey = "FasterWeaponTimer";
  static constexpr float kExtension = 600;

  float duration = 300;
  bool isActivated = false;
  float timer = 0;
  engine::Ref<engine::Text> timerText, eventTimer, costText;
  engine::Ref<engine::GameObject> eventIcon;
  engine::Ref<ExtendBonusForVideo> extendBonusForVideo;

  int32_t TicketsCost() const { return ticketsCost_; }
  void SetTicketsCost(int32_t cost);

  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void OnClick_Activate();
  void StartEffect(float t);
  void EndEffect();
  void ExtendBonus();
  bool IsActivated() const { return isActivated; }
  void SaveTimer();

 private:
  int32_t ticketsCost_ = 1;
};

}  // namespace Tickets

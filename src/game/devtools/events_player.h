#pragma once
// The developer bot's habit with the timed events and freebies once the tutorial is over: it breaks
// the pinata and takes its reward, catches storm X-coins, taps the flying item, claims free coins and
// takes the golden finger when its box drops, tapping through the event system as a player would.
#include <string_view>

#include "engine/component.h"
#include "engine/game_object.h"

class EventsPlayer : public engine::Behaviour {
 public:
  static constexpr int kPointerId = 9;
  float lookEverySeconds = 0.25f;  // real time; storm coins fall fast

  void Update() override;

 private:
  bool PlayPinata();
  bool CatchAStormCoin();
  bool AnswerFreebiePanels();
  bool TakeAnOffer();
  bool TapShown(std::string_view path);

  float sinceLook_ = 0;
};

#pragma once
// The developer bot's habit with the timed events and freebies once the tutorial is over: it breaks
// the pinata and takes its reward, catches storm X-coins, taps the flying item, claims free coins and
// takes the golden finger when its box drops, tapping through the event system as a player would.
#include <string_view>

#include "engine/component.h"
#include "engine/game_object.h"
#include "game/boosters/freebies/free_coins_with_timer.h"
#include "game/boosters/pinata/pinata.h"
#include "game/boosters/storm/gems_rain.h"
#include "game/devtools/scene_lookup.h"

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
  SceneLookup<GemsRain::GemsRain> rain_;
  SceneLookup<Pinata::Pinata> pinata_;
  SceneLookup<Features::FreeCoinsWithTimer::FreeCoinsWithTimer> freeCoins_;
};

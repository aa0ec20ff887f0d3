#pragma once
// The developer bot's habit with the small rewards once the tutorial is over: it claims the daily
// crate, opens the mystery and coins boxes on the board, collects finished achievements and plays
// the pick-a-box game, taking their video offers while a video is ready, tapping through the event
// system as a player would. The gift is taken by the shop habit; its crate opens like any crate.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/game_object.h"
#include "game/devtools/scene_lookup.h"

class RewardsPlayer : public engine::Behaviour {
 public:
  static constexpr int kPointerId = 8;
  float lookEverySeconds = 1;           // real time
  float achievementsEverySeconds = 60;  // real time between two looks at the cups

  void Update() override;

 private:
  // One tap on an open panel of these features; false when none of them is open.
  bool AnswerOpenPanel();
  // A named object of the scene while it is shown.
  engine::GameObject* InScene(std::string_view name);
  bool TapShown(std::string_view panel, std::string_view path);
  // Taps a panel's video button when a video is ready.
  bool WatchOffer(std::string_view panel, std::string_view path);
  bool OpenARewardBoxOnBoard();
  bool CollectAnAchievement();
  bool PickABox();
  // One tap on a side or shop button that offers something now.
  bool OpenAnOffer();

  float sinceLook_ = 0;
  float sinceAchievements_ = 0;
  std::map<std::string, NamedLookup, std::less<>> named_;
};

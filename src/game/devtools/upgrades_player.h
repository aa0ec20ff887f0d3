#pragma once
// The developer bot's upgrade habit once the tutorial is over: now and then it opens the upgrades
// panel, holds the buy button of the cheapest affordable upgrade until it runs short, closes the
// panel; it taps a waiting level-up, collects it when no video was taken, and closes the
// super-upgrade reward. All through the event system, as a finger would.
#include "engine/component.h"
#include "engine/game_object.h"
#include "game/devtools/scene_lookup.h"

class UpgradeUIItem;

class UpgradesPlayer : public engine::Behaviour {
 public:
  static constexpr int kPointerId = 8;
  float lookEverySeconds = 0.5f;     // real time
  float visitEverySeconds = 12;      // real time between two visits, so the bot also saves up
  float collectAfterSeconds = 2.5f;  // time left for the video bot to take the x3 offer
  static constexpr int kMaxHoldFrames = 120;

  void Update() override;

 private:
  bool HandleLevelUp();
  bool CloseSuperUpgradeReward();
  void Visit();
  void StepHold();
  // The cheapest row of the shown tab that can be bought now, or nullptr.
  static UpgradeUIItem* CheapestAffordable(engine::GameObject* view);
  void Leave();

  float sinceLook_ = 0;
  float sinceVisit_ = 0;
  float levelUpShown_ = 0;
  bool holding_ = false;
  int holdFrames_ = 0;
  engine::Ref<UpgradeUIItem> held_;
  NamedLookup upgradesButton_{"UpgradesButton"};
  int tabsTried_ = 0;
};

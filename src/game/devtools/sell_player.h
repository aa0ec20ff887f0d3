#pragma once
// The developer bot's way out of a stuck board: when no cell is free and no two weapons can be
// merged, it drags its lowest weapon onto the sell slot, as a player would.
#include "engine/component.h"
#include "engine/math.h"

class Minion;

class SellPlayer : public engine::Behaviour {
 public:
  static constexpr int kPointerId = 8;
  float lookEverySeconds = 0.5f;  // real time
  int dragFrames = 6;

  void Update() override;

  // No free cell, no crate to open, no pair to merge and a weapon that can be lifted.
  static bool BoardIsStuck();
  // The weapon of the lowest tier that a finger can lift, or nullptr.
  static Minion* LowestWeapon();

 private:
  void StepDrag();

  float sinceLook_ = 0;
  bool dragging_ = false;
  int step_ = 0;
  engine::Vec2 from_, to_;
};

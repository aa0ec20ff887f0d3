#pragma once
// A developer bot that plays as a finger would: it drags a weapon onto an equal one, taps crates
// open and closes the discovery panel, through the same pointer events a player makes.
#include "engine/component.h"
#include "engine/math.h"

class Minion;

class AutoplayBot : public engine::Behaviour {
 public:
  // A finger of its own, apart from the mouse and the first touches.
  static constexpr int kPointerId = 9;

  float thinkInterval = 0.5f;  // seconds between decisions
  int dragFrames = 6;          // frames a drag takes from lift to drop

  void Update() override;

 private:
  bool WaitOnPanels();
  bool TryMerge();
  bool TryOpenCrate();
  void StepDrag();

  bool dragging_ = false;
  int step_ = 0;
  float wait_ = 0;
  engine::Vec2 from_, to_;
};

#pragma once
// The clicks of a full-screen promotion panel: the picture goes to the store, the close button and
// the overlay close it. Either way the panel goes.
#include "engine/component.h"
#include "game/crosspromo/quarn_placement.h"

class QuarnDisplayer;

class QuarnPanelClicks : public engine::Behaviour {
 public:
  engine::Ref<QuarnDisplayer> displayer;
  QuarnPlacementPtr placement;

  void OnAdClick();
  void OnVoidClick();
};

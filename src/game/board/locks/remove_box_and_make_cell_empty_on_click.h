#pragma once
// A box on a cell that the player can tap away: the cell becomes free and the drop timer runs again.
#include "engine/component.h"

class RemoveBoxAndMakeCellEmptyOnClick : public engine::Behaviour {
 public:
  void OnEnable() override;

  void OnClick_RemoveBox();

 private:
  bool listening_ = false;
};

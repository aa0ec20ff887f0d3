#pragma once
// The coins box on the board: a tap opens the coins panel and frees the cell.
#include "engine/component.h"

class CoinsBoxCrate : public engine::Behaviour {
 public:
  void OnClick_Unbox();
};

#pragma once
// A crate on the board; a tap opens it into a weapon of the tier it holds.
#include <cstdint>

#include "engine/component.h"
#include "engine/object.h"

class Cell;

class Crate : public engine::Behaviour {
 public:
  int32_t MinionIndex = 0;
  bool fromShop = false;

  void OnClick_Unbox();
  void SpawnMinion();

 private:
  Cell* CurrentCell() const;
};

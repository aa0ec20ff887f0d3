#pragma once
// The mystery box on the board: a tap opens the mystery panel and frees the cell.
#include <string>

#include "engine/component.h"

class MysteryBoxCrate : public engine::Behaviour {
 public:
  std::string _titleText = "MYSTERY BOX";

  void OnClick_Unbox();
  void OnClick_SetTitleText(std::string t) { _titleText = std::move(t); }
  const std::string& GetTitleText() const { return _titleText; }
};

#pragma once
// A key of the keyboard that opens a panel as its button does ("t": the statistics). The window
// looks for it on a key press and leaves it alone while a panel that must be answered is up.
#include <functional>

#include "engine/component.h"

namespace ui {

class PanelKey : public engine::Component {
 public:
  char key = 0;  // a lower-case letter
  std::function<void()> open;
};

}  // namespace ui

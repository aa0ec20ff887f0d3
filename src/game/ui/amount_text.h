// A text that shows amounts keeps how it was written, so that it is written again in the player's
// notation when the choice changes, shown or not.
#pragma once

#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/scene.h"
#include "engine/ui/ui.h"

namespace ui {

class AmountText : public engine::Component {
 public:
  std::function<std::string()> compose;  // captures the amounts by value
};

// Sets `text` to what `compose` writes now and keeps `compose` with it. Nothing when `text` is null.
void ShowAmounts(engine::Text* text, std::function<std::string()> compose);
// Writes every amount text of the scene again, after the notation changed.
void RewriteAmounts(const engine::Scene& scene);

}  // namespace ui

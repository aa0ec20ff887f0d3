/*
 * Gives each button's image one of two sprites on every frame, writing only where the sprite
 * differs.
 */
#include "game/board/save/notation_choice.h"

void NotationChoice::Show() {
  const auto chosen = static_cast<size_t>(NumberNotation::Current());
  for (size_t i = 0; i < buttons.size(); ++i) {
    const char* sprite = i == chosen ? kChosenSprite : kOtherSprite;
    if (engine::Image* image = buttons[i].get(); image && image->sprite != sprite) image->sprite = sprite;
  }
}

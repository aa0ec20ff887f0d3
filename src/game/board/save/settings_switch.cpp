#include "game/board/save/settings_switch.h"

void SettingsSwitch::Show() {
  if (!isOn) return;
  const bool on = isOn();
  if (engine::Image* t = track.get(); t && t->sprite != (on ? kOnSprite : kOffSprite))
    t->sprite = on ? kOnSprite : kOffSprite;
  if (engine::Text* text = stateText.get(); text && text->text != (on ? "On" : "Off")) {
    text->text = on ? "On" : "Off";
    // The word sits on the side the knob has left.
    text->alignment = on ? engine::Text::Alignment::MiddleLeft : engine::Text::Alignment::MiddleRight;
  }
}

/*
 * Switches the prestige panel between its tabs: the clicked index lights one tab image and shows
 * one view, and the other two are turned off. Images and views that are not set are skipped.
 */
#include "game/progression/prestige/prestige_switcher_ui.h"

#include "game/board/sound/sound_manager.h"

namespace Prestige {

namespace {

void Look(const engine::Ref<engine::Image>& image, bool on, const std::string& activeSpr,
          const std::string& inactiveSpr) {
  if (image) image->sprite = on ? activeSpr : inactiveSpr;
}
void SetShown(const engine::Ref<engine::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

// An index outside 0 to 2 would leave all three views hidden.
void PrestigeSwitcherUI::OnClick_Switch(int s) {
  Look(gunsImg, s == 0, gunsActiveSpr, gunsUnactiveSpr);
  Look(starsImg, s == 1, starActiveSpr, starUnactiveSpr);
  Look(comingSoonImg, s == 2, comingSoonActiveSpr, comingSoonUnactiveSpr);
  SetShown(gunsView, s == 0);
  SetShown(starsView, s == 1);
  SetShown(comingSoonView, s == 2);
  if (auto* sounds = SoundManager::Instance()) sounds->PlaySound(Sounds::ButtonClick);
}

}  // namespace Prestige

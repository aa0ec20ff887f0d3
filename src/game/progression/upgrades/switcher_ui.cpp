/*
 * Switches the panel between its pages: the number from the clicked tab sets the state, the three
 * tab sprites and the one view left active. A number outside 0 to 2 would leave all three views
 * hidden.
 */
#include "game/progression/upgrades/switcher_ui.h"

#include "game/board/sound/sound_manager.h"

void SwitcherUI::OnClick_Switch(int s) {
  state = static_cast<UpgradeSwithState>(s);
  if (gunsImg) gunsImg->sprite = s == 0 ? gunsActiveSpr : gunsUnactiveSpr;
  if (starsImg) starsImg->sprite = s == 1 ? starActiveSpr : starUnactiveSpr;
  if (comingSoonImg) comingSoonImg->sprite = s == 2 ? comingSoonActiveSpr : comingSoonUnactiveSpr;
  if (coinsUpgradesView) coinsUpgradesView->SetActive(s == 0);
  if (gemsUpgradesView) gemsUpgradesView->SetActive(s == 1);
  if (comingSoonView) comingSoonView->SetActive(s == 2);
  if (auto* sounds = SoundManager::Instance()) sounds->PlaySound(Sounds::ButtonClick);
}

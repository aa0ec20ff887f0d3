/*
 * Reports the click to the displayer first, then has it close this panel; without a displayer
 * nothing happens.
 */
#include "game/crosspromo/quarn_panel_clicks.h"

#include "game/crosspromo/quarn_displayer.h"

void QuarnPanelClicks::OnAdClick() {
  QuarnDisplayer* d = displayer.get();
  if (!d) return;
  d->AdClicked(placement);
  d->ClosePanel(gameObject());
}

void QuarnPanelClicks::OnVoidClick() {
  QuarnDisplayer* d = displayer.get();
  if (!d) return;
  d->VoidClicked(placement);
  d->ClosePanel(gameObject());
}

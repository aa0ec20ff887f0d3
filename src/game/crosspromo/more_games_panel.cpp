/*
 * Opening shows the panel, requests the cards and then the full-screen promotion. When the cards
 * arrive, Fill keeps them in `shown`, and the index of a tap is looked up in that same list.
 */
#include "game/crosspromo/more_games_panel.h"

#include "engine/game_object.h"
#include "game/crosspromo/more_games_spots.h"

void MoreGamesPanel::OnClick_Open() {
  MoreGamesSpots* spots = MoreGamesSpots::Find();
  if (!spots) return;
  if (engine::GameObject* p = panel.get()) p->SetActive(true);
  // The cards may arrive after this component is gone, so the callback holds a Ref and tests it.
  engine::Ref<MoreGamesPanel> self = this;
  spots->NativeCards(kCards, [self](std::vector<QuarnPlacement::AppInfos> infos) {
    if (self) self->Fill(std::move(infos));
  });
  spots->ShowFullscreen();
}

void MoreGamesPanel::OnClick_Close() {
  if (engine::GameObject* p = panel.get()) p->SetActive(false);
}

void MoreGamesPanel::OnClick_Card(size_t index) {
  MoreGamesSpots* spots = MoreGamesSpots::Find();
  if (spots && index < shown.size()) spots->OpenCard(shown[index]);
}

void MoreGamesPanel::Fill(std::vector<QuarnPlacement::AppInfos> infos) {
  shown = std::move(infos);
  for (size_t i = 0; i < cards.size(); ++i) {
    engine::GameObject* card = cards[i].get();
    if (!card) continue;
    // With two apps and three card objects, the third is hidden.
    card->SetActive(i < shown.size());
    if (i >= shown.size()) continue;
    card->Find("Icon")->GetComponent<engine::Image>()->sprite = shown[i].icon;
    card->Find("Title")->GetComponent<engine::Text>()->text = shown[i].title;
  }
}

/*
 * Small stateless helpers for the ticket boosters; the managers and widgets they use are checked
 * first, so a missing one makes the call do nothing or count as zero.
 */
#include "game/boosters/ticket_boosters/booster_kit.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "game/board/grid/cell.h"
#include "game/board/grid/minion.h"
#include "game/board/grid/minions_manager.h"
#include "game/boosters/ticket_boosters/buy_buttons.h"
#include "game/services/analytics_manager.h"

namespace Tickets::BoosterKit {

void WritePrice(const engine::Ref<engine::Text>& costText, int price) {
  if (costText) costText->text = std::to_string(price);
}

double BoardProduction() {
  double sum = 0;
  // Weapons whose reference is gone or that stand on no cell are skipped.
  if (const MinionsManager* mm = MinionsManager::Instance())
    for (const auto& ref : mm->Minions)
      if (const Minion* m = ref.get(); m && m->GetCell()) sum += m->GetProduceCoinsValue();
  return sum;
}

void SayNotEnoughTickets(const engine::Component& booster) {
  if (auto* buttons = booster.GetComponent<BuyButtons>()) buttons->SayNotEnoughTickets();
}

void Report(AnalyticsEvent e) {
  if (auto* analytics = AnalyticsManager::Instance()) analytics->SendEvent(e);
}

float CountdownStep() {
  const float dt = engine::Time::deltaTime();
  // At time scale 2, a real frame of 0.02 s arrives as 0.04 s and is halved back to 0.02 s.
  return engine::Time::timeScale() != 1 ? dt / 2 : dt;
}

}  // namespace Tickets::BoosterKit

#pragma once
// What the ticket boosters share: the price label, the board's production, the countdown step.
#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/ui.h"
#include "game/services/analytics_event.h"

namespace Tickets {

class Tickets;

namespace BoosterKit {

void WritePrice(const engine::Ref<engine::Text>& costText, int price);
// The sum of every weapon's last production on the board.
double BoardProduction();
void Report(AnalyticsEvent e);
// A booster whose price the tickets do not cover tells the player, through the panel's buttons.
void SayNotEnoughTickets(const engine::Component& booster);
// Countdown step of the timed boosters: the speed effects raise the time scale, so they count half
// of the scaled frame time then, keeping their length in real seconds.
float CountdownStep();
// The longest remaining time a booster can hold: a hundred runs bought back to back. A stored time
// beyond it is a hand-edited or broken store, not a purchase.
constexpr float kMostStackedRuns = 100;
constexpr float LongestRemaining(float duration) { return duration * kMostStackedRuns; }

}  // namespace BoosterKit
}  // namespace Tickets

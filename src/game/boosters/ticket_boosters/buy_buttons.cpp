/*
 * Repaints each registered button from the ticket count while the panel is visible, and shows a
 * brief message when a purchase falls short. Prices are asked for through callbacks at every
 * repaint, so a changed price needs no new registration.
 */
#include "game/boosters/ticket_boosters/buy_buttons.h"

#include "engine/game_object.h"
#include "game/board/sound/sound_manager.h"
#include "game/boosters/tickets/tickets.h"

namespace Tickets {

namespace {
constexpr const char* kHideName = "HideNotEnoughTickets";
}

void BuyButtons::Add(engine::Image* button, std::function<int32_t()> price) {
  entries_.push_back({button, std::move(price)});
}

void BuyButtons::Update() {
  if (panel && panel->activeInHierarchy()) Refresh();
}

void BuyButtons::Refresh() {
  const auto* tickets = GetComponent<Tickets>();
  const int32_t held = tickets ? tickets->GetTicketsCount() : 0;
  for (const Entry& e : entries_)
    if (e.button) e.button->sprite = held >= e.price() ? colorfulSprite : graySprite;
}

void BuyButtons::SayNotEnoughTickets() {
  SoundManager::Play(Sounds::ButtonClick);
  engine::Show(notEnoughMessage, true);
  // A hide still pending from an earlier tap would cut the new message short.
  CancelInvoke(kHideName);
  engine::Ref<engine::GameObject> message = notEnoughMessage;
  Invoke(kHideName, kMessageSeconds, [message] { engine::Show(message, false); });
}

}  // namespace Tickets

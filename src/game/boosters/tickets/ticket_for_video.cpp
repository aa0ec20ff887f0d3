/*
 * Hands out one ticket per rewarded video and closes the offer for some hours once the allowance
 * is used up. OnClick_Watch asks AdsManager for a video, and OnVideoWatched, registered in Awake,
 * passes the ticket to ClaimTicketsEffect and takes one off availableTickets. At zero
 * LockWatchVideo stores the end of the wait, and Update counts down to it and calls Open. Init
 * picks up a stored wait after a restart.
 */
#include "game/boosters/tickets/ticket_for_video.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "game/board/save/stored_moment.h"
#include "game/board/sound/sound_manager.h"
#include "game/board/state/utilities.h"
#include "game/boosters/tickets/claim_tickets_effect.h"
#include "game/monetisation/ads_manager.h"
#include "game/services/analytics_manager.h"
#include "game/services/palzo_analytics_manager.h"

namespace Tickets {

void TicketForVideo::Awake() {
  if (auto* ads = AdsManager::Instance()) ads->SetReceiver(VideoType::Ticket, this, &TicketForVideo::OnVideoWatched);
}

void TicketForVideo::Start() {
  Invoke("Init", kInitDelay, [this] { Init(); });
}

void TicketForVideo::Init() {
  const auto end = ReadStoredWaitEnd(kStoredKey, engine::TimeSpan::FromHours(HOURS_TO_ALLOW_WATCH_AGAIN));
  if (!end) {
    availableTickets = TICKETS_LIMIT;
    return;
  }
  timeToAllowUserWatchVideoForTicket = *end;
  // Strictly less than zero, as in Update: at the exact end the offer is still locked, and Update
  // opens it a moment later.
  const bool open = *end - engine::Clock::Current().Now() < engine::TimeSpan{};
  availableTickets = open ? TICKETS_LIMIT : 0;
  ShowAllowed(open);
}

void TicketForVideo::Update() {
  // A count of zero is what marks the lock. Before Init runs the count is at its limit, so no time
  // is shown.
  if (availableTickets != 0) return;
  const engine::TimeSpan left = timeToAllowUserWatchVideoForTicket - engine::Clock::Current().Now();
  if (timerText) timerText->text = Utilities::NiceReadableHoursMinutesSeconds(left);
  if (left < engine::TimeSpan{}) Open();
}

void TicketForVideo::Open() {
  availableTickets = TICKETS_LIMIT;
  ShowAllowed(true);
  if (timerText) timerText->text = "";
}

void TicketForVideo::ShowAllowed(bool allowed) {
  if (icon) icon->SetActive(allowed);
  if (ticketsCount) ticketsCount->SetActive(allowed);
  if (watchButtonImg) watchButtonImg->sprite = allowed ? greenSpr : graySpr;
}

void TicketForVideo::OnClick_Watch() {
  if (availableTickets <= 0) return;
  if (auto* ads = AdsManager::Instance()) ads->ShowRewardedVideo(VideoType::Ticket);
}

void TicketForVideo::OnVideoWatched() {
  if (auto* effect = GetComponent<ClaimTicketsEffect>()) effect->Activate(1);
  if (auto* social = gameObject()->scene()->FindObjectOfType<Palzo::PalzoAnalyticsManager>())
    social->TrackEvent("rewarded_shown_1_ticket");
  if (auto* analytics = AnalyticsManager::Instance()) analytics->SendEvent(AnalyticsEvent::Video_FreeTicket);
  // From 5, the fifth video brings the count to 0 and starts the lock; the test keeps it from
  // going below zero.
  if (availableTickets > 0) --availableTickets;
  SoundManager::Play(Sounds::OpenGiftPanel);
  if (availableTickets == 0) LockWatchVideo();
}

void TicketForVideo::LockWatchVideo() {
  if (icon) icon->SetActive(false);
  if (ticketsCount) ticketsCount->SetActive(false);
  timeToAllowUserWatchVideoForTicket =
      StoreWaitEnd(kStoredKey, engine::TimeSpan::FromHours(HOURS_TO_ALLOW_WATCH_AGAIN));
  if (watchButtonImg) watchButtonImg->sprite = graySpr;
}

}  // namespace Tickets

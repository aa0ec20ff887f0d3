/*
 * Finds two equal weapons on the board, glides the first onto the second and drops it there, again
 * and again while the timer runs. A repeating call drives TryToMerge, which stores the pair in
 * minionsPair and starts a coroutine. Update moves that stored pair frame by frame until the
 * coroutine drops it and clears the list. The time left is saved on pause and on quit, and Start
 * resumes from it.
 */
#include "game/boosters/ticket_boosters/magnet_merge.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/game_object.h"
#include "engine/store/prefs.h"
#include "engine/time.h"
#include "game/board/grid/cell.h"
#include "game/board/grid/map.h"
#include "game/board/grid/minion.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/sound/sound_manager.h"
#include "game/board/state/utilities.h"
#include "game/boosters/ticket_boosters/booster_kit.h"
#include "game/boosters/ticket_boosters/buy_buttons.h"
#include "game/boosters/ticket_boosters/extend_bonus_for_video.h"
#include "game/boosters/tickets/tickets.h"
#include "game/config/simple_version.h"

namespace Tickets {
namespace {
constexpr const char* kMergeCall = "TryToMerge";

bool Pairable(const Minion& m) {
  // Leaves out weapons that are being dragged, are already claimed by the magnet, or sit above the
  // highest tier that can merge.
  return m.GetCell() && !m.IsDragging() && Minion::itemBeingDragged.get() != &m && !m.DraggingByMagnet &&
         m.Index <= MinionsManager::kHighestMergeableTier && m.gameObject()->activeInHierarchy();
}
}  // namespace

void MagnetMerge::SetTicketsCost(int32_t cost) {
  ticketsCost_ = cost;
  BoosterKit::WritePrice(costText, cost);
}

void MagnetMerge::Start() {
  BoosterKit::WritePrice(costText, ticketsCost_);
  const float saved = engine::Prefs::GetFloat(kStoredKey, 0);
  if (std::isfinite(saved) && saved > 0) StartEffect(saved);
}

void MagnetMerge::OnClick_Activate() {
  auto* tickets = GetComponent<Tickets>();
  if (!tickets) return;
  if (tickets->GetTicketsCount() < ticketsCost_) {
    BoosterKit::SayNotEnoughTickets(*this);
    return;
  }
  if (!tickets->DecreaseTicketsCount(ticketsCost_)) return;
  if (isActivated)
    timer += duration;
  else
    StartEffect(duration);
  SoundManager::Play(Sounds::GotGift);
  BoosterKit::Report(AnalyticsEvent::Tickets_Used_Magnet);
}

void MagnetMerge::StartEffect(float t) {
  isActivated = true;
  ArmMerges(kFirstMergeDelay, kMergePeriod);
  timer = t;
  if (Configuration::SimpleVersion::IsEnabled() && magnetTimerIndicator) magnetTimerIndicator->SetActive(true);
}

void MagnetMerge::ArmMerges(float first, float period) {
  // A pending repetition would merge twice as often.
  CancelInvoke(kMergeCall);
  InvokeRepeating(kMergeCall, first, period, [this] { TryToMerge(); });
}

void MagnetMerge::ActivateFromVideoWatching() {
  // A running magnet gains the full duration, while an idle one starts with the separate video
  // length of 180 s.
  if (isActivated)
    timer += duration;
  else
    StartEffect(kVideoDuration);
}

void MagnetMerge::ExtendBonus() {
  if (isActivated)
    timer += kExtension;
  else
    StartEffect(kExtension);
}

void MagnetMerge::EndEffect() {
  isActivated = false;
  if (timerText) timerText->text = "";
  // Stops new searches only. A merge coroutine that is already waiting still runs on and drops its
  // pair, though Update no longer glides it.
  CancelInvoke(kMergeCall);
  if (Configuration::SimpleVersion::IsEnabled() && magnetTimerIndicator) magnetTimerIndicator->SetActive(false);
}

void MagnetMerge::SetMagnetToPauseAfterPrestige() {
  // Restarts the schedule: the next merge comes after 3 s, then one every 1 s instead of every 1.5
  // s. A later StartEffect returns to 1.5 s.
  if (isActivated) ArmMerges(kFirstMergeDelay, kMergePeriodAfterPrestige);
}

void MagnetMerge::TryToMerge() {
  minionsPair.clear();
  minionsPair = GetMinionsPair();
  if (minionsPair.size() == 2) StartCoroutine(MergeMinionsWithTimer(minionsPair));
}

std::vector<engine::Ref<Minion>> MagnetMerge::GetMinionsPair() {
  std::vector<Minion*> weapons;
  if (const MinionsManager* mm = MinionsManager::Instance())
    for (const auto& ref : mm->Minions)
      if (Minion* m = ref.get(); m && Pairable(*m)) weapons.push_back(m);
  // The first match in list order wins. With tiers 3, 5, 3 the first weapon skips itself and the
  // 5, then pairs with the last, and it is the one that glides.
  for (Minion* a : weapons)
    for (Minion* b : weapons) {
      if (a == b || a->Index != b->Index) continue;
      // Both are claimed before returning, so a later search skips them through Pairable.
      for (Minion* m : {a, b}) {
        m->CanDrag = false;
        m->DraggingByMagnet = true;
      }
      return {engine::Ref<Minion>(a), engine::Ref<Minion>(b)};
    }
  return {};
}

// The pair is taken by value because the coroutine outlives the call that started it, and
// minionsPair can change during the wait.
engine::Routine MagnetMerge::MergeMinionsWithTimer(std::vector<engine::Ref<Minion>> pair) {
  if (pair.size() != 2) co_return;
  if (Map* map = Map::Instance(); map && pair[0]) map->HighlightSelectedCells(pair[0]->GetCell(), pair[0]->Index);
  // The 0.85 s glide is shorter than both merge periods, 1.5 s and 1 s, so a pair is normally
  // finished before the next search overwrites minionsPair.
  co_await engine::Wait(kGlideSeconds);
  for (const auto& m : pair)
    if (m) m->EndDragFromTutorial();
  if (pair[1]) {
    if (Cell* target = pair[1]->GetCell()) target->OnDropFromMergeTicket({pair[0], pair[1]});
  } else if (pair[0]) {
    // Its partner left the board: the first weapon is free again.
    pair[0]->CanDrag = true;
    pair[0]->DraggingByMagnet = false;
  }
  minionsPair.clear();
}

void MagnetMerge::Update() {
  if (!isActivated) {
    if (eventTimer) eventTimer->text = "00:00";
    return;
  }
  GlidePair();
  CountDown();
}

void MagnetMerge::GlidePair() {
  // The list is empty between merges, and either weapon may vanish in mid-glide.
  if (minionsPair.size() != 2 || !minionsPair[0] || !minionsPair[1]) return;
  Minion& a = *minionsPair[0];
  const engine::Vec2 from = a.transform().position();
  const engine::Vec2 to = minionsPair[1]->transform().position();
  // Each frame covers a share of the distance still left, so the glide slows as it nears the
  // target. At 60 frames per second the share is 2/60, about 3%; the cap limits it to the whole
  // distance on frames longer than half a second.
  const float step = std::min(1.f, 2 * engine::Time::deltaTime());
  // This runs every frame, but the drag must begin just once.
  if (!a.IsDragging()) a.StartDragFromTutorial();
  a.transform().SetPosition(engine::Vec2::Lerp(from, to, step));
}

void MagnetMerge::CountDown() {
  timer -= BoosterKit::CountdownStep();
  const std::string left = Utilities::FloatToTime(timer, "#00:00");
  if (timerText) timerText->text = "ACTIVE! " + left;
  if (eventTimer) eventTimer->text = left;
  if (timer <= 0) {
    // Keeps a negative count from reaching the offer below, which is still called once after the
    // effect ends, with 0 seconds.
    timer = 0;
    EndEffect();
  }
  ExtendBonusForVideo* offer = extendBonusForVideo.get();
  if (offer && offer->FeatureEnabled && timer <= static_cast<float>(offer->SecondsLeftToDisplayOffer)) {
    offer->ShowPanel(ExtendBonusForVideo::BonusType::Magnet);
    offer->DisplaySecondsLeft(static_cast<int>(timer), ExtendBonusForVideo::BonusType::Magnet);
  }
}

void MagnetMerge::SaveTimer() { engine::Prefs::SetFloat(kStoredKey, isActivated ? timer : 0); }

void MagnetMerge::OnApplicationPause(bool paused) {
  if (paused) SaveTimer();
}

void MagnetMerge::OnApplicationQuit() { SaveTimer(); }

}  // namespace Tickets

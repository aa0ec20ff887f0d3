/*
 * Drives the new player's tutorial as one step number kept in Prefs, with messages, a pointing
 * finger and automatic actions attached to the steps. Awake restores the number, Start hides the
 * interface and replays what belongs to that step, and later moves come from taps, from other
 * board features or from the timeout in Update. Resuming reuses the methods of live play, so a
 * replayed step can be stored and reported again, or even change. Once the animated panel has been
 * watched, the step goes straight to Finished. Delayed calls check the step or hold engine::Ref
 * handles, because the board may have changed by the time they run.
 */
#include "game/board/tutorial/tutorial_manager.h"

#include <array>
#include <optional>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/store/prefs.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "game/board/grid/cell.h"
#include "game/board/grid/clicker.h"
#include "game/board/grid/crate.h"
#include "game/board/grid/map.h"
#include "game/board/grid/map_settings.h"
#include "game/board/grid/minion.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/hud/ui_manager.h"
#include "game/board/locks/unlock_cell_for_video.h"
#include "game/board/save/stored_game.h"
#include "game/board/save/stored_value.h"
#include "game/board/sound/sound_manager.h"
#include "game/board/state/game_manager.h"
#include "game/board/tutorial/tutorial_animation_panel.h"
#include "game/config/simple_version.h"
#include "game/monetisation/ads_manager.h"
#include "game/services/analytics_manager.h"

namespace {

constexpr float kFingerFirst = 0.5f;
// Longer than the one-second glide, so the finger rests on its target for half a second before the
// hint starts over.
constexpr float kFingerPeriod = 1.5f;
constexpr float kFingerGlide = 1;
constexpr engine::Vec2 kFingerOffset{100, -100};
constexpr float kMergeGlide = 1.2f;
// Shorter than the 1.2 s glide, so the merge comes while the second weapon is still covering the
// last stretch.
constexpr float kMergeDelay = 1;
constexpr float kDragBackDelay = 1;
constexpr float kShopMessageDelay = 5;
constexpr int kBannerDelay = 15;

void Report(AnalyticsEvent e) {
  if (auto* analytics = AnalyticsManager::Instance()) analytics->SendEvent(e);
}

// The weapons still on the board, in spawn order.
std::vector<Minion*> ExistingMinions() {
  // The result holds raw pointers meant for immediate use. Whatever has to survive a delay is kept
  // as an engine::Ref, as StartAutomaticMerge does.
  std::vector<Minion*> out;
  if (const MinionsManager* minions = MinionsManager::Instance())
    for (const auto& m : minions->Minions)
      if (m) out.push_back(m.get());
  return out;
}

// The first two weapons of one tier, in spawn order; the merge hint and the automatic merge use them.
std::optional<std::array<Minion*, 2>> MergeablePair() {
  const std::vector<Minion*> minions = ExistingMinions();
  // The earliest weapon that has a partner wins, not the closest pair: indices 1, 0, 0, 1 give the
  // first and the last weapon.
  for (size_t i = 0; i < minions.size(); ++i)
    for (size_t j = i + 1; j < minions.size(); ++j)
      if (minions[i]->Index == minions[j]->Index) return std::array<Minion*, 2>{minions[i], minions[j]};
  return std::nullopt;
}

// Null covers a missing map, a missing cell, an empty cell and an item that is no crate, so
// callers need a single test.
Crate* CrateIn(int cellIndex) {
  const Map* map = Map::Instance();
  Cell* cell = map ? map->CellAt(cellIndex) : nullptr;
  engine::GameObject* item = cell ? cell->Item() : nullptr;
  return item ? item->GetComponent<Crate>() : nullptr;
}

}  // namespace

void TutorialManager::Awake() { currentStep = RestoredStep(); }

// A step that cannot be read beside a saved game would replay the welcome over the saved board: that
// player is past the tutorial. Without a saved game the tutorial starts from the welcome.
int32_t TutorialManager::RestoredStep() const {
  constexpr auto kFirst = static_cast<int32_t>(TutorialStep::Welcome);
  constexpr auto kLast = static_cast<int32_t>(TutorialStep::Finished);
  // A first launch has neither a step nor a saved game, which settles it before any read is tried.
  // A save without a step goes on to the cases below.
  if (!engine::Prefs::HasKey(kStepKey) && !SavedGameExists()) return kFirst;
  if (const std::optional<int32_t> step = ReadStoredIntInRange(kStepKey, kFirst, kLast, "no step")) return *step;
  if (!SavedGameExists()) {
    engine::Log::Warning("The tutorial starts again from the welcome");
    return kFirst;
  }
  engine::Log::Warning("No readable tutorial step beside a saved game; the tutorial counts as finished");
  // Stored at once, so the next launch reads a valid step instead of coming through here again.
  engine::Prefs::SetInt(kStepKey, kLast);
  return kLast;
}

// Hiding comes first because resuming may show parts of the interface again. The step is compared
// after resuming because that can change it: a stored 7 has become 9 through OnMinionBuy and
// passes the test, while a stored 5 has gone back to 4 through OnMinionsMerged and does not.
void TutorialManager::Start() {
  HideInterface();
  ResumeStoredStep();
  if (currentStep >= static_cast<int32_t>(TutorialStep::RepeatedlyTapDoDrop)) ResumeAdvancedTutorial();
}

void TutorialManager::ResumeStoredStep() {
  switch (currentStep) {
    case 0:
      ShowMessage(0, true);
      break;
    case 1:
      OnSecondCrateUnlock();
      break;
    case 3:
      Invoke("DisplayTutAnimationIfLoadedHighMinion", kActivateTopDelay,
             [this] { DisplayTutAnimationIfLoadedHighMinion(); });
      // Enters step 3 anew, which also resets the timer, so the player gets the full ten seconds
      // again after a restart.
      OnSecondCrateUnlock();
      StartDropTimer();
      break;
    case 4:
    case 5:
      OnMinionsMerged();
      break;
    // The shop guidance is not replayed; a player who got this far is counted as finished.
    case 6:
    case 7:
    case 8:
      OnMinionBuy();
      break;
    case 9:
      ResumeFinishedTutorial();
      break;
    default:
      break;  // 2, and anything past the last step, resume without a tutorial action
  }
}

void TutorialManager::ResumeAdvancedTutorial() {
  Invoke("ActivateTop", kActivateTopDelay, [this] { ActivateTop(); });
  StartDropTimer();
  if (IsFinished()) return;
  // After the first frame, so that the saved total has been loaded before it is topped up.
  Invoke("SetStartCoins", 0, [this] {
    if (!IsFinished()) SetCoinsAtLeast(kStartCoins);
  });
}

// The timer is reset by EnterStep and not by the timeout itself. If the action leaves the step
// unchanged, ActOnTimeout runs again on every following frame, so whatever it calls has to
// tolerate repetition.
void TutorialManager::Update() {
  if (currentStep > static_cast<int32_t>(TutorialStep::DisplayAnimation)) return;
  timer += engine::Time::deltaTime();
  if (timer > kStepTimeout) ActOnTimeout();
}

void TutorialManager::ActOnTimeout() {
  switch (static_cast<TutorialStep>(currentStep)) {
    case TutorialStep::Welcome:
      OnClick_Next();
      break;
    case TutorialStep::TapToOpenCrates:
      if (Crate* crate = CrateIn(1)) crate->SpawnMinion();
      break;
    case TutorialStep::LetsDoItAgain:
      if (Crate* crate = CrateIn(2)) {
        crate->SpawnMinion();
        OnSecondCrateUnlock();
      }
      break;
    case TutorialStep::IdenticalCanBeMerged:
      StartAutomaticMerge();
      break;
    default:
      break;
  }
}

void TutorialManager::StoreStep() const { engine::Prefs::SetInt(kStepKey, currentStep); }

// Restarts the timeout but does not write to Prefs; callers follow up with StoreStep. The later
// steps have no timeout and assign currentStep directly.
void TutorialManager::EnterStep(TutorialStep step) {
  currentStep = static_cast<int32_t>(step);
  timer = 0;
}

void TutorialManager::ShowMessage(int message, bool on) {
  if (message >= 0 && message < kStepMessages) Show(stepsGO[static_cast<size_t>(message)], on);
}

// Reached from the welcome's button and from the timeout. Step 1 lasts just for this call: the two
// weapons are placed here, and OnSecondCrateUnlock then moves on to step 3, which is what stays in
// Prefs.
void TutorialManager::OnClick_Next() {
  EnterStep(TutorialStep::TapToOpenCrates);
  Report(AnalyticsEvent::Tutorial_1_TapToOpenCrates);
  StoreStep();
  ShowMessage(0, false);
  const Map* map = Map::Instance();
  MinionsManager* minions = MinionsManager::Instance();
  if (map && minions) {
    for (int cellIndex : {1, 2}) {
      Cell* cell = map->CellAt(cellIndex);
      // Every cell counts as empty while the tutorial runs; a weapon already there must stay.
      if (cell && cell->IsEmpty && cell->gameObject()->childCount() == Cell::kFixedParts)
        minions->SpawnMinionExecute(cell, cell->gameObject(), 0, 0, false);
    }
  }
  SoundManager::Play(Sounds::ShowSpeech);
  OnSecondCrateUnlock();
}

void TutorialManager::OnSecondCrateUnlock() {
  EnterStep(TutorialStep::IdenticalCanBeMerged);
  Report(AnalyticsEvent::Tutorial_3_IdenticalCanBeMerged);
  StoreStep();
  ShowMessage(2, false);
  ShowMessage(3, true);
  // Reaches the weapons on the board at this moment, so they have to be placed before this method
  // is called.
  for (Minion* m : ExistingMinions()) m->CanDrag = true;
  SoundManager::Play(Sounds::ShowSpeech);
  // This method can run more than once, for example on resume and again later; cancelling first
  // keeps a single finger loop.
  CancelInvoke("PlayMergeFingerAnimation");
  InvokeRepeating("PlayMergeFingerAnimation", kFingerFirst, kFingerPeriod, [this] { PlayMergeFingerAnimation(); });
}

void TutorialManager::PlayMergeFingerAnimation() {
  engine::GameObject* finger = MergeFinger.get();
  if (!finger) return;
  // Looked up anew on each run, so the hint follows weapons that were moved. Without a pair the
  // finger is hidden but the repeating call goes on, and the hint returns as soon as a pair
  // exists.
  const std::optional<std::array<Minion*, 2>> pair = MergeablePair();
  if (!pair) {
    finger->SetActive(false);
    return;
  }
  const engine::Vec2 a = (*pair)[0]->transform().position();
  const engine::Vec2 b = (*pair)[1]->transform().position();
  // The finger always glides rightwards. With a.x = 300 and b.x = 100 it starts at b, and the
  // offset makes that a run from x = 200 to x = 400.
  const engine::Vec2 left = a.x <= b.x ? a : b;
  const engine::Vec2 right = a.x <= b.x ? b : a;
  engine::DOKill(finger);
  finger->SetActive(true);
  finger->transform().SetPosition(left + kFingerOffset);
  engine::DOMove(finger, right + kFingerOffset, kFingerGlide);
}

void TutorialManager::StopMergeFinger() {
  // Cancelled before hiding, as the next repetition would switch the finger on again.
  CancelInvoke("PlayMergeFingerAnimation");
  if (engine::GameObject* finger = MergeFinger.get()) {
    engine::DOKill(finger);
    finger->SetActive(false);
  }
}

void TutorialManager::StartAutomaticMerge() {
  if (automaticMergeStarted_) return;
  const std::optional<std::array<Minion*, 2>> pair = MergeablePair();
  if (!pair) return;
  // Set only once a pair is found, so a board without one is tried again on the next frame, while
  // a glide under way is not started twice.
  automaticMergeStarted_ = true;
  Minion* first = (*pair)[0];
  Minion* second = (*pair)[1];
  // Kept as references because the merge runs a second later, when either weapon may be gone.
  automaticMergePair_ = {engine::Ref<Minion>(first), engine::Ref<Minion>(second)};
  for (Minion* m : {first, second}) {
    // Keeps the player from dragging either weapon away during the glide. MergeMinionsWithTimer
    // clears the magnet flag again.
    m->CanDrag = false;
    m->DraggingByMagnet = true;
  }
  engine::DOMove(second->gameObject(), first->transform().position(), kMergeGlide);
  Invoke("MergeMinionsWithTimer", kMergeDelay, [this] { MergeMinionsWithTimer(); });
  // Runs 1 + 1 = 2 s after the start, a second after the merge. The weapon may no longer exist by
  // then, and the callee ignores null.
  engine::Ref<Minion> dragBack(first);
  Invoke("ActivateDragIfTimerWhileMergingEnds", kMergeDelay + kDragBackDelay,
         [this, dragBack] { ActivateDragIfTimerWhileMergingEnds(dragBack.get()); });
}

void TutorialManager::MergeMinionsWithTimer() {
  // The merge gets one attempt, even if a weapon has gone and nothing is merged.
  if (minionsWithTimerMerged) return;
  minionsWithTimerMerged = true;
  // The pair that glided; a weapon that is gone meanwhile leaves nothing to merge.
  Minion* first = automaticMergePair_[0].get();
  Minion* second = automaticMergePair_[1].get();
  if (first && second) {
    first->EndDragFromTutorial();
    second->EndDragFromTutorial();
    if (Cell* target = second->GetCell()) target->OnDropFromMergeTicket(automaticMergePair_);
  }
  // Done whether or not a merge took place, so a weapon that survives is not left marked as being
  // dragged.
  for (const auto& m : automaticMergePair_)
    if (m) m->DraggingByMagnet = false;
}

void TutorialManager::ActivateDragIfTimerWhileMergingEnds(Minion* m) {
  if (m) m->CanDrag = true;
}

void TutorialManager::DisplayTutAnimationIfLoadedHighMinion() {
  // The record only moves forward: a merge made in the meantime has already shown the panel.
  if (!IsAt(TutorialStep::IdenticalCanBeMerged)) return;
  // A weapon above index 0 is taken as the sign that a merge has already been made, so the player
  // goes on to the panel instead of being asked to merge again.
  for (Minion* m : ExistingMinions()) {
    if (m->Index > 0) {
      OnMinionsMerged();
      return;
    }
  }
}

void TutorialManager::OnMinionsMerged() {
  EnterStep(TutorialStep::DisplayAnimation);
  Report(AnalyticsEvent::Tutorial_4_RepeatedlyTapDoDrop);
  StoreStep();
  ShowMessage(3, false);
  StopMergeFinger();
  // The panel component is looked up on this same game object, which is where BuildAnimationPanel
  // adds it.
  if (auto* panel = GetComponent<TutorialAnimationPanel>()) panel->DisplayPanelExecute();
}

void TutorialManager::AnimationWasWatched() {
  // Goes from step 4 straight to 9; steps 5 to 8 are not entered on this path.
  currentStep = static_cast<int32_t>(TutorialStep::Finished);
  StoreStep();
  ActivateTop();
  if (auto* ads = AdsManager::Instance()) ads->ShowBannerWithDelay(kBannerDelay);
  ShowSimpleVersionInterface();
}

void TutorialManager::ShowTapToDropMessageWithDelay() {
  currentStep = static_cast<int32_t>(TutorialStep::RepeatedlyTapDoDrop);
  ShowMessage(4, true);
  SoundManager::Play(Sounds::ShowSpeech);
}

void TutorialManager::OnDropCrateWithTaps() {
  // Counts up from the current step, so it lands on WaitingBeforeShop (6) only when called in step
  // 5.
  currentStep += 1;
  Report(AnalyticsEvent::Tutorial_5_WaitingBeforeShop);
  StoreStep();
  ShowMessage(4, false);
  if (auto* ui = UIManager::Instance()) Show(ui->TotalCoinsGO, true);
}

void TutorialManager::DisplayShopMessage() {
  Invoke("DisplayShopMessageWithDelay", kShopMessageDelay, [this] { DisplayShopMessageWithDelay(); });
}

void TutorialManager::DisplayShopMessageWithDelay() {
  // Several merges may have asked for the message; the record only moves forward.
  if (!IsAt(TutorialStep::WaitingBeforeShop)) return;
  ShowMessage(5, true);
  currentStep = static_cast<int32_t>(TutorialStep::OpenTheShop);
  Report(AnalyticsEvent::Tutorial_6_OpenTheShop);
  StoreStep();
  SetCoinsAtLeast(kShopCoins);
  SoundManager::Play(Sounds::ShowSpeech);
}

void TutorialManager::OnClick_Shop() {
  // Opening the shop counts once: the step becomes 8 below, so later taps end here.
  if (!IsAt(TutorialStep::OpenTheShop)) return;
  ShowMessage(5, false);
  ShowMessage(6, true);
  currentStep += 1;
  Report(AnalyticsEvent::Tutorial_7_UseYourCoins);
  StoreStep();
  SoundManager::Play(Sounds::ShowSpeech);
  if (auto* ads = AdsManager::Instance()) ads->ShowBannerWithDelay(kBannerDelay);
}

// Finishes the tutorial from whatever step it is called in, which is how ResumeStoredStep closes
// steps 6 to 8.
void TutorialManager::OnMinionBuy() {
  currentStep = static_cast<int32_t>(TutorialStep::Finished);
  Report(AnalyticsEvent::Tutorial_8_Finished);
  StoreStep();
  ShowMessage(6, false);
  if (auto* ui = UIManager::Instance()) Show(ui->DoubleCoinsProductionButtonGO, true);
}

void TutorialManager::ActivateTop() {
  Show(TopUI, true);
  Show(UpgradesButtonGO, true);
  if (auto* ui = UIManager::Instance()) {
    Show(ui->TotalCoinsGO, true);
    Show(ui->TotalGemsGO, true);
    Show(ui->MinionsCollectionButton, true);
    Show(ui->DoubleCoinsProductionButtonGO, true);
  }
}

// Counterpart of ActivateTop. An element hidden here has to be shown there too, or it stays hidden
// after the tutorial.
void TutorialManager::HideInterface() {
  Show(TopUI, false);
  Show(UpgradesButtonGO, false);
  if (auto* ui = UIManager::Instance()) {
    Show(ui->TotalCoinsGO, false);
    Show(ui->TotalGemsGO, false);
    Show(ui->MinionsCollectionButton, false);
    Show(ui->DoubleCoinsProductionButtonGO, false);
  }
}

// The drop timer and the interface follow as for every advanced step.
void TutorialManager::ResumeFinishedTutorial() {
  ShowSimpleVersionInterface();
  if (auto* ads = AdsManager::Instance()) ads->OnFinishTutorial();
}

// Called both when the panel has been watched and on each start of a finished player; without an
// enabled simple version it does nothing.
void TutorialManager::ShowSimpleVersionInterface() {
  auto* simple = Configuration::SimpleVersion::Instance();
  if (!simple || !simple->Enabled) return;
  simple->Activate();
  simple->ShowTop();
  if (unlockCellForVideo) unlockCellForVideo->ShowLockedCells();
  if (mapSettings) mapSettings->CheckSimpleVersionSettingsWithDelay();
}

void TutorialManager::StartDropTimer() {
  if (auto* dropTimer = Clicker::Instance()) dropTimer->StartTimer();
}

// Tops up instead of adding: with a target of 655, a total of 500 gains 155 and a total of 700
// gains nothing, so a repeated call adds no more.
void TutorialManager::SetCoinsAtLeast(double coins) {
  GameManager* game = GameManager::Instance();
  if (game && game->TotalCoins < coins) game->AddCoins(coins - game->TotalCoins);
}

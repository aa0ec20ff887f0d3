/*
 * Counts down a free period, shows it on the read-out and keeps its end in the prefs as a
 * wall-clock moment. A tapped box frees its cell and opens the start panel; accepting there sets
 * _timer, raises _forFreeActivated and turns the read-out on. Update runs the timer down and then
 * opens the end panel. Pausing and quitting store the end, starting and resuming load it.
 */
#include "game/boosters/freebies/golden_finger.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/store/prefs.h"
#include "engine/time.h"
#include "game/board/grid/cell.h"
#include "game/board/save/stored_moment.h"
#include "game/board/sound/sound_manager.h"
#include "game/board/state/utilities.h"

namespace {
constexpr const char* kBoxName = "StickyFingerBox(Clone)";

void Open(const engine::Ref<engine::GameObject>& panel, const engine::Ref<engine::Animator>& panelAnimator,
          const engine::Ref<engine::Animator>& title, const engine::Ref<engine::Animator>& icon) {
  if (panel) panel->SetActive(true);
  if (panelAnimator) panelAnimator->SetTrigger("Open");
  if (title) title->SetTrigger("Start");
  if (icon) icon->SetTrigger("Start");
}
}  // namespace

void GoldenFinger::Start() { LoadTimer(); }

void GoldenFinger::GiveGoldenFingerForFreeWithDelay() {
  Open(StartPanel, StartPanelAnimator, StartTitleAnimator, IconStartAnimator);
  SoundManager::Play(Sounds::GotGift);
}

void GoldenFinger::OnClick_TryForFree() {
  SoundManager::Play(Sounds::ClosePanel);
  if (StartPanel) StartPanel->SetActive(false);
  _timer = Length();
  // SaveTimer does nothing while this flag is down, so it must be raised before that call.
  _forFreeActivated = true;
  ShowRunning(true);
  // Stored at once, so a crash does not lose the running finger.
  SaveTimer();
}

void GoldenFinger::Update() {
  if (!_forFreeActivated) return;
  // The frame that crosses zero still shows 0 and the next one ends the period: 0.01 s left minus
  // a 0.02 s frame gives -0.01, which max clamps for the text.
  if (_timer > 0) {
    _timer -= engine::Time::deltaTime();
    if (TimerText)
      TimerText->text = Utilities::NiceReadableTime2Digit(engine::TimeSpan::FromSeconds(std::max(0.f, _timer)));
    return;
  }
  EndGoldenFingerForFree();
}

void GoldenFinger::EndGoldenFingerForFree() {
  Open(EndPanel, EndPanelAnimator, EndTitleAnimator, IconEndAnimator);
  SoundManager::Play(Sounds::OpenPanel);
  ShowRunning(false);
  _forFreeActivated = false;
  ClearStoredEnd();
}

// Ending by hand opens no panel and plays no sound; _timer keeps its last value.
void GoldenFinger::OnClick_EndGoldenFinger() {
  _forFreeActivated = false;
  ShowRunning(false);
  ClearStoredEnd();
}

void GoldenFinger::OnClick_CloseEndPanel() {
  if (EndPanel) EndPanel->SetActive(false);
  SoundManager::Play(Sounds::ClosePanel);
}

void GoldenFinger::ShowRunning(bool on) {
  if (GoldenFingerOnClicker) GoldenFingerOnClicker->SetActive(on);
  if (TimerText) TimerText->gameObject()->SetActive(on);
}

void GoldenFinger::SaveTimer() const {
  if (!_forFreeActivated) return;
  // The fraction is dropped: 299.7 s left is stored as now plus 299 s.
  const auto whole = static_cast<double>(static_cast<int>(_timer));
  StoreMoment(kTimeToEndKey, engine::Clock::Current().Now() + engine::TimeSpan::FromSeconds(whole));
}

void GoldenFinger::LoadTimer() {
  const std::optional<engine::DateTime> end = ReadStoredWaitEnd(kTimeToEndKey, engine::TimeSpan::FromSeconds(Length()));
  if (!end) return;
  // Time spent away counts: with 200 s left at pause and 50 s away, 150 s remain.
  const double left = (*end - engine::Clock::Current().Now()).TotalSeconds();
  if (left <= 0) return;
  _timer = static_cast<float>(left);
  _forFreeActivated = true;
  ShowRunning(true);
}

void GoldenFinger::ClearStoredEnd() { engine::Prefs::DeleteKey(kTimeToEndKey); }

void GoldenFinger::OnApplicationPause(bool paused) {
  if (paused)
    SaveTimer();
  else
    LoadTimer();
}

void GoldenFinger::OnApplicationQuit() { SaveTimer(); }

void GoldenFinger::GiveGoldenFingerForFree() {
  if (engine::GameObject* box = engine::ActiveScene().FindDeep(kBoxName)) {
    engine::GameObject* parent = box->parent();
    // Raises the cell's flag so it counts as free again; a box whose parent is no Cell is just
    // removed.
    if (Cell* cell = parent ? parent->GetComponent<Cell>() : nullptr) cell->IsEmpty = true;
    box->SetActive(false);
    engine::Destroy(box);
  }
  GiveGoldenFingerForFreeWithDelay();
}

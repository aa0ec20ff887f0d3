/*
 * Opens the rating panel, takes the player's answer and remembers it. Start reads the stored
 * answer into rateButtonPressed, which RateMeBoxSpawner checks before it drops a box.
 */
#include "game/services/rating/rate_me.h"

#include "engine/animator.h"
#include "engine/game_object.h"
#include "engine/store/prefs.h"
#include "game/board/save/stored_value.h"
#include "game/board/sound/sound_manager.h"
#include "game/services/service_links.h"
#include "platform/url/link_opener.h"

void RateMe::Awake() {
  if (storePage.empty()) storePage = ServiceLinks::From(SettingsFile::Load()).storePage;
}

void RateMe::Start() { rateButtonPressed = ReadStoredInt(kRatePressedKey, 0) != 0; }

void RateMe::DisplayPanel() {
  if (!Panel) return;
  Panel->SetActive(true);
  if (auto* anim = Panel->GetComponent<engine::Animator>()) anim->SetTrigger("Open");
  if (CloseButton) CloseButton->SetActive(false);
  Invoke("ShowCloseButton", kCloseButtonDelay, [this] {
    if (CloseButton) CloseButton->SetActive(true);
  });
}

// Writes both the store and the field: the field stops the box spawner in this run, the store
// carries the answer into the next.
void RateMe::StoreAnswer() {
  SoundManager::Play(Sounds::ButtonClick);
  engine::Prefs::SetInt(kRatePressedKey, 1);
  rateButtonPressed = true;
  if (Panel) Panel->SetActive(false);
}

void RateMe::OnClick_Rate() {
  StoreAnswer();
  platform::LinkOpener::Current().Open(storePage);
}

void RateMe::OnClick_Never() { StoreAnswer(); }

void RateMe::OnClick_Close() {
  // Closing stores no answer. A reveal still waiting from this opening must not show the button
  // early in the next one.
  CancelInvoke("ShowCloseButton");
  SoundManager::Play(Sounds::ClosePanel);
  if (Panel) Panel->SetActive(false);
}

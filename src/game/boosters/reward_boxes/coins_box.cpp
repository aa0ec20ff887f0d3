/*
 * Drops a coins box on the board at a fixed interval and runs the panel that pays its reward.
 * Update starts the countdown when it may run, counts it down, drops a box and starts over.
 * ShowRewardPanel pays the base amount at once, and a watched video adds the rest. The amount and
 * the flag for the open offer are shared by the panel methods, so the bonus is paid at most once
 * per opened panel.
 */
#include "game/boosters/reward_boxes/coins_box.h"

#include "engine/game_object.h"
#include "engine/time.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/sound/sound_manager.h"
#include "game/board/state/game_manager.h"
#include "game/board/state/utilities.h"
#include "game/board/tutorial/tutorial_manager.h"
#include "game/boosters/reward_boxes/reward_box_placement.h"
#include "game/monetisation/ads_manager.h"
#include "game/services/analytics_manager.h"

namespace {
constexpr const char* kOrange = "<color=#ffa500ff>";
}  // namespace

void CoinsBox::StartTimerWithDelay() {
  Invoke("StartTimer", kStartDelay, [this] { StartTimer(); });
}

// Can be called repeatedly: once activated it returns early, so neither the delayed call nor
// Update can reset a running countdown.
void CoinsBox::StartTimer() {
  const MinionsManager* minions = MinionsManager::Instance();
  if (!Enable || _activated || minions == nullptr || minions->LastUnlockedMinion < kStartsFromTier) return;
  _activated = true;
  _currTimer = static_cast<float>(_timer);
}

void CoinsBox::Update() {
  if (!Enable) return;
  // Every game past the tutorial gets the box, not only one loaded from the older save file.
  if (!_activated && TutorialManager::Finished()) StartTimer();
  // The drop comes one frame after the time runs out: 0.01 s left less a 0.016 s frame gives
  // -0.006, and the next Update takes the other branch. That branch also runs before activation,
  // hence the second check in DropCoinsBoxIsAvailable.
  if (_activated && _currTimer > 0) {
    _currTimer -= engine::Time::deltaTime();
  } else {
    DropCoinsBoxIsAvailable();
  }
}

void CoinsBox::DropCoinsBoxIsAvailable() {
  if (_activated && _currTimer <= 0) DropBox();
}

void CoinsBox::DropBox() {
  if (CoinsBoxPrefab) RewardBoxes::PlaceOnFreeCell(*CoinsBoxPrefab);
  // Restarts whatever came of the placing, so a missing prefab costs a full interval instead of a
  // new try each frame.
  _currTimer = static_cast<float>(_timer);
}

void CoinsBox::ShowRewardPanel() {
  SoundManager::Play(Sounds::OpenPanel);
  if (PanelGO) PanelGO->SetActive(true);
  if (PanelAnimator) PanelAnimator->SetTrigger("Open");
  const GameManager* gm = GameManager::Instance();
  // Kept in a field so that a change in production while the panel is open does not alter the
  // promised sum. At 50 coins per second it is 2000, and the panel offers 6000.
  _coinsReward = (gm ? gm->CoinsSec : 0) * kRewardSeconds;
  if (CoinsAmountText) {
    CoinsAmountText->text = "You received " + Utilities::NiceCurrencyFormat(_coinsReward, 2) +
                            " coins. Would you like to " + kOrange + "triple</color> them to " + kOrange +
                            Utilities::NiceCurrencyFormat(3 * _coinsReward, 2) + "</color>?";
  }
  if (auto* manager = GameManager::Instance()) manager->AddCoins(_coinsReward);
  // The triple is offered here, on this panel's own button.
  tripleAvailable_ = true;
  if (WatchButtonGO) WatchButtonGO->SetActive(true);
  if (CloseButton) CloseButton->SetActive(true);
}

void CoinsBox::OnClick_Watch() {
  // The flag is only read here, so a video that is not watched to the end leaves the offer open.
  if (!tripleAvailable_) return;
  if (auto* ads = AdsManager::Instance())
    ads->ShowRewardedVideo(VideoType::CoinsBox, this, &CoinsBox::VideoWatchedCallback);
}

void CoinsBox::VideoWatchedCallback() {
  // Checked again because the panel may have closed, or the reward been paid, since the video was
  // requested.
  if (!tripleAvailable_) return;
  tripleAvailable_ = false;
  if (CloseButton) CloseButton->SetActive(true);
  if (WatchButtonGO) WatchButtonGO->SetActive(false);
  if (CoinsAmountText) {
    CoinsAmountText->text = std::string("Here are your ") + kOrange +
                            Utilities::NiceCurrencyFormat(3 * _coinsReward, 2) + "</color> coins!";
  }
  // One share was paid when the panel opened, so two more make the triple: 2000 and then 4000.
  if (auto* gm = GameManager::Instance()) gm->AddCoins(2 * _coinsReward);
  SoundManager::Play(Sounds::OpenPanel);
  if (auto* analytics = AnalyticsManager::Instance()) analytics->SendEvent(AnalyticsEvent::Video_CoinsBox);
}

void CoinsBox::OnClick_Close() {
  tripleAvailable_ = false;
  if (PanelAnimator) PanelAnimator->SetTrigger("Close");
  // The panel is switched off after half a second, which leaves time for the closing animation.
  Invoke("HidePanel", kHideDelay, [this] {
    if (PanelGO) PanelGO->SetActive(false);
  });
  SoundManager::Play(Sounds::DoubleProductionWatched);
}

/*
 * Counts a cooldown down in Update and lets a closing panel spend it on one interstitial request.
 * The named triggers check their own switch and then share OnClick_ClosePanel, which restarts the
 * cooldown and asks for the next ad.
 */
#include "game/monetisation/interstitials_manager.h"

#include "engine/time.h"
#include "game/monetisation/max_manager.h"

namespace {
constexpr float kFirstLoadDelay = 5;
constexpr float kSecondLoadDelay = 3;

void LoadInterstitial() {
  if (auto* max = MaxManager::Instance()) max->LoadInterstitial();
}
}  // namespace

void InterstitialsManager::Start() {
  currTimer = duration;
  Invoke("LoadInterstitial", kFirstLoadDelay, LoadInterstitial);
}

void InterstitialsManager::Update() {
  // Once reached, readiness is kept until a trigger or a rewarded video uses it up.
  if (readyToShow) return;
  // Game time: the cooldown waits while the game's time is stopped.
  if (currTimer > 0)
    currTimer -= engine::Time::deltaTime();
  else
    readyToShow = true;
}

void InterstitialsManager::OnClick_CloseLevelUpPanel() {
  if (interstitials_level_up) OnClick_ClosePanel();
}

void InterstitialsManager::OnClick_CloseUpgradesPanel() {
  if (interstitials_upgrade) OnClick_ClosePanel();
}

void InterstitialsManager::OnClick_NewMinionDiscovered() {
  if (interstitials_new_weapon_discovery) OnClick_ClosePanel();
}

void InterstitialsManager::OnClick_ClosePanel() {
  if (!readyToShow) return;
  if (auto* max = MaxManager::Instance()) max->ShowInterstitial();
  // The cooldown restarts even when no ad was ready and MaxManager only asked for one.
  currTimer = duration;
  readyToShow = false;
  LoadInterstitial();
  Invoke("LoadInterstitial", kSecondLoadDelay, LoadInterstitial);
}

void InterstitialsManager::OnAnyVideoWatched() {
  readyToShow = false;
  currTimer = duration;
}

#pragma once
// A player past the tutorial with the tickets and boxes in reach, on the scripted ad service: the
// test says when a video is ready and when it is watched.
#include <string>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "game/boosters/event_boxes/boxes_spawner.h"
#include "game/boosters/event_boxes/game_event_object.h"
#include "game/boosters/event_boxes/game_events.h"
#include "game/boosters/ticket_boosters/boosted_production.h"
#include "game/boosters/ticket_boosters/extend_bonus_for_video.h"
#include "game/boosters/ticket_boosters/faster_weapon_drop.h"
#include "game/boosters/ticket_boosters/instant_boosters.h"
#include "game/boosters/ticket_boosters/magnet_merge.h"
#include "game/boosters/tickets/claim_tickets_effect.h"
#include "game/boosters/tickets/ticket_for_video.h"
#include "game/boosters/tickets/tickets.h"
#include "game/boosters/tickets/tickets_timer.h"
#include "game/boosters/weapon_boxes/golden_box_manager.h"
#include "game/boosters/weapon_boxes/two_in_one.h"
#include "game/boosters/weapon_boxes/weapon_box_manager.h"
#include "game/boosters/weapon_boxes/weapons_box_spawner.h"
#include "game/monetisation/ads_manager.h"
#include "game/monetisation/max_manager.h"
#include "game/monetisation/video_buttons_state.h"
#include "game/monetisation/video_watched_effect.h"
#include "platform/ads/scripted_ad_service.h"
#include "support/first_session_fixture.h"

class BoosterFixture : public FirstSessionFixture {
 protected:
  // Tier index 5 reached, every locked cell open, the ad service started with a video ready.
  void StartPlayer(GameOptions options = DefaultOptions(), int lastUnlocked = 5) {
    MarkTutorialFinished();
    store.SetInt(MaxManager::kFirstStartKey, 1);
    if (!store.HasKey("LastUnlockedMinion")) store.SetInt("LastUnlockedMinion", lastUnlocked);
    store.SetInt("KeeperSaveExist", 1);
    if (!store.HasKey("TotalCoins")) store.SetString("TotalCoins", "100");
    for (int i = 0; i < 4; ++i) store.SetInt("LockedCell_" + std::to_string(i) + "_Videos", 50);
    options.ads = platform::AdMode::Scripted;
    StartGame(options);
    ReadyAds();
  }
  void RestartPlayer(GameOptions options = DefaultOptions()) {
    options.ads = platform::AdMode::Scripted;
    Restart(options);
    ReadyAds();
  }
  void ReadyAds() {
    Frames(1);
    ads().ReportInitialized();
    Frames(1);
    LoadVideo();
  }
  void LoadVideo() {
    ads().CompleteLoad(platform::AdFormat::Rewarded, MaxManager::Instance()->rewardedAdUnitId);
    Frames(1);
  }
  // The player sits through the requested video to its end; the next one loads unless told not to.
  void WatchVideo(bool nextLoads = true) {
    const std::string& id = MaxManager::Instance()->rewardedAdUnitId;
    ads().Display(platform::AdFormat::Rewarded, id);
    ads().Reward(id);
    ads().Hide(platform::AdFormat::Rewarded, id);
    Frames(2);
    if (nextLoads) LoadVideo();
  }
  // Closes the after-video message once it accepts the tap.
  void CloseMessage() {
    Seconds(0.6);
    Tap(Features::VideoWatchedEffect::Instance()->panel->Find("Window/CloseButton"));
  }
  void PressNice() {
    Tap(claimEffect().watchedPanelResult->Find("Window/NiceButton"));
    Seconds(2);
  }

  // The cast gives null for another kind of service, so this is valid only once a game has been
  // started through this fixture.
  platform::ScriptedAdService& ads() {
    return *dynamic_cast<platform::ScriptedAdService*>(MaxManager::Instance()->mediation.get());
  }
  // For objects the scene is sure to hold: the result is dereferenced even when the check fails.
  // EXPECT is used because ASSERT works only in functions that return void.
  template <class T>
  T& One() {
    T* found = scene().FindObjectOfType<T>();
    EXPECT_NE(found, nullptr);
    return *found;
  }
  Tickets::Tickets& tickets() { return One<Tickets::Tickets>(); }
  Tickets::Timer& claimTimer() { return One<Tickets::Timer>(); }
  Tickets::TicketForVideo& videoTickets() { return One<Tickets::TicketForVideo>(); }
  Tickets::ClaimTicketsEffect& claimEffect() { return One<Tickets::ClaimTicketsEffect>(); }
  Tickets::MagnetMerge& magnet() { return One<Tickets::MagnetMerge>(); }
  Tickets::FasterWeaponDrop& faster() { return One<Tickets::FasterWeaponDrop>(); }
  GameEvents::BoxesSpawner& boxes() { return One<GameEvents::BoxesSpawner>(); }
  engine::GameObject* Find(const char* name) { return scene().FindDeep(name); }

  // Places a weapon as a restored save does, and lets it land.
  Minion* Place(int tier, int cellIndex) {
    // The result is null when the cell holds no weapon after the wait.
    minions().SpawnMinionExecute(&cell(cellIndex), cell(cellIndex).gameObject(), tier, 0, true);
    Seconds(0.6);
    return WeaponIn(cellIndex);
  }
  std::vector<GameEvents::GameEventObject*> BoxesOnBoard() {
    std::vector<GameEvents::GameEventObject*> out;
    // The search also returns boxes that are already being removed, so those are filtered out.
    for (auto* box : scene().FindObjectsOfType<GameEvents::GameEventObject>())
      if (!box->IsRemoving()) out.push_back(box);
    return out;
  }
  int WeaponsOnBoard() {
    int n = 0;
    // The list can hold empty entries and weapons without a cell; neither counts, so the number
    // can be smaller than the size of Weapons().
    for (const auto& m : minions().Minions)
      if (m && m->GetCell()) ++n;
    return n;
  }
};

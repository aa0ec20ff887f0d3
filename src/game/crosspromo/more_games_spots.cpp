/*
 * Connects the game to the promotion kit: Start passes this object to the kit's Init, SdkReady
 * creates both placements, and the other methods hand requests on. The placements are empty until
 * SdkReady has run.
 */
#include "game/crosspromo/more_games_spots.h"

#include "engine/game_object.h"
#include "engine/log.h"

MoreGamesSpots* MoreGamesSpots::Find() {
  // Found by way of the kit, so this component has to sit on the kit's own game object.
  QuarnManager* kit = QuarnManager::Existing();
  return kit ? kit->GetComponent<MoreGamesSpots>() : nullptr;
}

void MoreGamesSpots::Start() {
  if (QuarnManager* kit = manager.get()) kit->Init(this);
}

void MoreGamesSpots::SdkReady() {
  QuarnManager* kit = manager.get();
  if (!kit) return;
  nativeSpot = kit->CreateNativePlacement(kNativeSpot);
  fullscreenSpot = kit->CreateFullscreenPlacement(kFullscreenSpot);
}

void MoreGamesSpots::NativeCards(int count, Cards callback) {
  QuarnManager* kit = manager.get();
  if (!kit || !nativeSpot) {
    // The callback is dropped on this path, so a caller must not wait for it.
    engine::Log::Warning("More games: no promotion cards yet");
    return;
  }
  kit->GetNativeInfos(nativeSpot, count,
                      [callback = std::move(callback)](QuarnPlacementPtr, std::vector<QuarnPlacement::AppInfos> cards) {
                        if (callback) callback(std::move(cards));
                      });
}

bool MoreGamesSpots::ShowFullscreen() {
  QuarnManager* kit = manager.get();
  return kit && fullscreenSpot && kit->ShowInterstitial(fullscreenSpot);
}

void MoreGamesSpots::OpenCard(const QuarnPlacement::AppInfos& card) {
  if (QuarnManager* kit = manager.get()) kit->HandleNativeClick(card);
}

#pragma once
// The game's two promotion spots: the native cards of "more_games" and the full-screen
// "more_games_fullscreen". Both are created once the kit is ready, so their media download and cache
// in the background; the settings panel's "more games" entry reads them through this.
#include <functional>
#include <vector>

#include "engine/component.h"
#include "game/crosspromo/quarn_manager.h"

class MoreGamesSpots : public engine::Behaviour, public QuarnManager::QuarnDelegate {
 public:
  static constexpr const char* kNativeSpot = "more_games";
  static constexpr const char* kFullscreenSpot = "more_games_fullscreen";
  using Cards = std::function<void(std::vector<QuarnPlacement::AppInfos>)>;

  engine::Ref<QuarnManager> manager;
  QuarnPlacementPtr nativeSpot;
  QuarnPlacementPtr fullscreenSpot;

  // The spots of the running kit; nullptr when promotions are off.
  static MoreGamesSpots* Find();

  void Start() override;
  void SdkReady() override;

  bool ready() const { return nativeSpot || fullscreenSpot; }
  // Up to `count` app cards of the native spot; the callback may come later, once enough are ready.
  void NativeCards(int count, Cards callback);
  // Shows the full-screen placement; false when it cannot be shown now.
  bool ShowFullscreen();
  // A tap on one of the native cards.
  void OpenCard(const QuarnPlacement::AppInfos& card);
};

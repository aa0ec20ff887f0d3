#pragma once
// The real scene past the tutorial, with the board's moves and taps as a finger makes them, for the
// player services.
#include <string>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/event_system.h"
#include "game/monetisation/max_manager.h"
#include "platform/ads/local_ad_service.h"
#include "support/board_fixture.h"

class ServicesFixture : public BoardFixture {
 protected:
  // Past the tutorial, once the top bar with the settings button has shown (2 s after the start).
  void StartWithTopBar(GameOptions options = DefaultOptions()) {
    StartPastTutorial(options);
    Seconds(2.5);
  }
  // Inside the consent region: closes the start-up dialog, then lets the top bar show.
  void AcceptConsentDialog() {
    ASSERT_TRUE(Tap("Canvas/Overlay/ConsentDialog/Window/AcceptButton"));
    Seconds(2.5);
  }
  void SetLocale(std::string language, std::string region) {
    platform::LocaleInfo::Use({std::move(language), std::move(region)});
  }
  engine::GameObject* Find(const std::string& path) { return scene().Find(path); }
  bool Showing(const std::string& path) {
    engine::GameObject* o = Find(path);
    return o && o->activeInHierarchy();
  }
  // A tap where a finger would touch the object; false when something else would take it.
  bool Tap(engine::GameObject* target) {
    if (!target || !target->activeInHierarchy()) return false;
    const engine::Vec2 at = engine::CenterOf(target);
    engine::GameObject* hit = events().Raycast(at);
    if (!hit || !(hit == target || hit->IsChildOf(target))) {
      ADD_FAILURE() << "a tap on " << target->Path() << " lands on " << (hit ? hit->Path() : "nothing");
      return false;
    }
    events().Tap(at);
    Frames(1);
    return true;
  }
  bool Tap(const std::string& path) { return Tap(Find(path)); }
  platform::LocalAdService* ads() {
    MaxManager* max = MaxManager::Instance();
    return max ? dynamic_cast<platform::LocalAdService*>(max->mediation.get()) : nullptr;
  }
};

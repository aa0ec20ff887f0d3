#pragma once
// Starts the social network's SDK and tells it each time the app comes to the front.
#include <string_view>

#include "engine/component.h"

namespace Palzo {

class PalzoAnalyticsManager : public engine::Behaviour {
 public:
  void Awake() override;
  void OnApplicationPause(bool paused) override;

  // App-event hooks; they forward nothing.
  void TrackEvent(std::string_view) {}
  void TrackEvent(std::string_view, int) {}
  void SendJoinToABTestEvent(std::string_view) {}
  void SendEventWithParamethers(std::string_view, std::string_view, std::string_view) {}
  void OnClick_SendTest(std::string_view) {}

 private:
  static void ActivateOrInit();
};

}  // namespace Palzo

#include "platform/ads/ad_mediation.h"

#include <utility>

#include "engine/time.h"

namespace platform {

void AdMediation::Update() {
  Tick(engine::Time::unscaledDeltaTime());
  // Handlers may call back into the service; what they cause waits for the next frame.
  std::vector<std::function<void()>> due = std::move(posted_);
  posted_.clear();
  for (auto& raise : due) raise();
}

void AdMediation::Post(std::function<void()> raise) { posted_.push_back(std::move(raise)); }

}  // namespace platform

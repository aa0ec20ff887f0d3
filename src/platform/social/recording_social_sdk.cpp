/*
 * Holds back the completion callback until a test releases it.
 */
#include "platform/social/recording_social_sdk.h"

namespace platform {

void RecordingSocialSdk::Init(std::function<void()> onInitialized) {
  ++initCalls;
  pending_ = std::move(onInitialized);
  if (completeAtOnce) CompleteInit();
}

void RecordingSocialSdk::CompleteInit() {
  initialized = true;
  // Moved out first, so a callback that calls Init again does not lose its new one.
  auto done = std::move(pending_);
  pending_ = nullptr;
  if (done) done();
}

}  // namespace platform

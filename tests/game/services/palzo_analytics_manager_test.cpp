/*
 * Checks that the social SDK is activated once it is initialised and again at each resume, but not
 * at a pause. A recording SDK is put in place before the game starts and counts the calls.
 */
#include "platform/social/recording_social_sdk.h"
#include "platform/social/social_sdk.h"
#include "support/game_fixture.h"

namespace {

// Installs the SDK for one scope. As a local of the test body it resets the pointer before the
// fixture's recorder is destroyed.
class UseSocialSdk {
 public:
  explicit UseSocialSdk(platform::SocialSdk* sdk) { platform::SocialSdk::Use(sdk); }
  ~UseSocialSdk() { platform::SocialSdk::Use(nullptr); }
};

class PalzoAnalyticsManagerTest : public GameFixture {
 protected:
  platform::RecordingSocialSdk sdk;
};

TEST_F(PalzoAnalyticsManagerTest, AnSdkNotYetInitialisedActivatesOnceItsInitCompletes) {
  sdk.completeAtOnce = false;
  UseSocialSdk use(&sdk);
  StartGame();
  EXPECT_EQ(sdk.initCalls, 1);
  EXPECT_EQ(sdk.activations, 0);
  sdk.CompleteInit();
  EXPECT_EQ(sdk.activations, 1);
}

TEST_F(PalzoAnalyticsManagerTest, AnInitialisedSdkIsActivatedAtCreationAndAtEveryResume) {
  sdk.initialized = true;
  UseSocialSdk use(&sdk);
  StartGame();
  Frames(1);
  EXPECT_EQ(sdk.initCalls, 0);
  EXPECT_EQ(sdk.activations, 1);
  session->engine().Pause(true);
  EXPECT_EQ(sdk.activations, 1);
  session->engine().Pause(false);
  EXPECT_EQ(sdk.activations, 2);
}

}  // namespace

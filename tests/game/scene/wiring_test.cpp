/*
 * Checks that asking for an instance the scene no longer holds is noted and turned into a test
 * failure.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "game/board/sound/sound_manager.h"
#include "game/board/sound/sounds.h"
#include "support/game_fixture.h"

namespace {

class SceneWiringTest : public GameFixture {
 protected:
  void SetUp() override {
#ifdef NDEBUG
    GTEST_SKIP() << "release builds keep the silent path without noting it";
#endif
  }
};

}  // namespace

TEST_F(SceneWiringTest, ARuleAskingForAnInstanceTheSceneLacksFailsTheTest) {
  StartPastTutorial();
  Frames(1);
  scene().Destroy(SoundManager::Instance());
  Frames(1);
  SoundManager::Play(Sounds::OpenPanel);
  // The macro passes only if the call raises exactly one non-fatal failure containing this text.
  EXPECT_NONFATAL_FAILURE(FailOnMissingInstances(), "SoundManager, which the scene never built");
}

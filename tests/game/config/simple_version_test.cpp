/*
 * Starts the game with and without the `simple` option and checks which scene loads, what the
 * SimpleVersion switch reads and whether the settings button is active. The fixture tests pick a
 * start call, at the tutorial or past it, with regular or Simple() options, and step one frame
 * before they look at the scene. The last test needs no game: it checks that the command line flag
 * reaches the same option that Simple() sets by hand.
 */
#include "game/config/simple_version.h"

#include "app/options.h"
#include "engine/engine.h"
#include "game/config/rescins_manager.h"
#include "game/scene/main_scene.h"
#include "support/game_fixture.h"

namespace {

using Configuration::SimpleVersion;

class SimpleVersionTest : public GameFixture {
 protected:
  static GameOptions Simple() {
    GameOptions o = DefaultOptions();
    o.simple = true;
    return o;
  }
  engine::GameObject* SettingsButton() { return scene().FindDeep("SettingsButton"); }
};

TEST_F(SimpleVersionTest, TheRegularSceneRunsWithTheSwitchOff) {
  StartPastTutorial();
  Frames(1);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Main");
  ASSERT_NE(SimpleVersion::Instance(), nullptr);
  EXPECT_FALSE(SimpleVersion::Instance()->Enabled);
  EXPECT_FALSE(SimpleVersion::IsEnabled());
  ASSERT_NE(RescinsManager::Instance(), nullptr);
  EXPECT_TRUE(RescinsManager::Instance()->DisplayShadowOnCells);
  EXPECT_EQ(RescinsManager::Instance()->MinionAnimationType, MinionAnimationType::Bounce);
  EXPECT_TRUE(SettingsButton()->activeSelf());
}

TEST_F(SimpleVersionTest, TheSimpleOptionLoadsItsOwnSceneWithTheSwitchOn) {
  StartGame(Simple());
  Frames(1);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Main_SimpleVersion");
  EXPECT_TRUE(SimpleVersion::IsEnabled());
  // Its interface stays hidden while the tutorial runs.
  EXPECT_FALSE(SettingsButton()->activeSelf());
  // Five more simulated seconds outlast a delayed reveal, so an interface that is merely late
  // would be caught here.
  Seconds(5);
  EXPECT_FALSE(SettingsButton()->activeSelf());
}

TEST_F(SimpleVersionTest, AFinishedTutorialShowsTheSimplifiedInterfaceAtStart) {
  StartPastTutorial(Simple());
  Frames(1);
  EXPECT_TRUE(SettingsButton()->activeSelf());
  EXPECT_EQ(SimpleVersion::Instance()->settings.get(), SettingsButton());
}

TEST(SimpleVersionOption, TheCommandLineChoosesTheSimplifiedScene) {
  EXPECT_TRUE(ParseOptions({"--headless", "--simple"}).options->game.simple);
  EXPECT_FALSE(ParseOptions({"--headless"}).options->game.simple);
}

}  // namespace

/*
 * Checks how command-line arguments become the configuration of a game session. ConfigFor runs the
 * parser and the conversion in one go; tests of refused input call the parser alone and expect no
 * options back.
 */
#include "app/session_config.h"

#include <gtest/gtest.h>

namespace {

GameSession::Config ConfigFor(const std::vector<std::string>& args) {
  // The options are dereferenced unchecked, so pass only arguments that the parser accepts.
  return SessionConfig(*ParseOptions(args).options);
}

TEST(SessionConfig, AWindowPlaysNormalAdsOnTheRealClock) {
  const GameSession::Config c = ConfigFor({});
  EXPECT_FALSE(c.options.headless);
  EXPECT_EQ(c.options.ads, platform::AdMode::Normal);
  EXPECT_TRUE(c.realClock);
}

TEST(SessionConfig, AHeadlessRunSkipsAdCountdownsOnAManualClock) {
  const GameSession::Config c = ConfigFor({"--headless", "--seed", "7"});
  EXPECT_TRUE(c.options.headless);
  EXPECT_EQ(c.options.ads, platform::AdMode::Instant);
  EXPECT_FALSE(c.realClock);
  EXPECT_EQ(c.seed, 7u);
}

TEST(SessionConfig, TheAdsOptionWinsOverEitherDefault) {
  EXPECT_EQ(ConfigFor({"--headless", "--ads", "normal"}).options.ads, platform::AdMode::Normal);
  EXPECT_EQ(ConfigFor({"--ads", "flaky"}).options.ads, platform::AdMode::Flaky);
}

TEST(SessionConfig, OnlyThePlayableAdModesAreAccepted) {
  // The quotes in the failure message keep the empty mode visible.
  for (const char* mode : {"scripted", "", "Instant"})
    EXPECT_FALSE(ParseOptions({"--ads", mode}).options) << '"' << mode << '"';
}

TEST(SessionConfig, AConfigurationFileReachesTheSceneAndNeedsAName) {
  EXPECT_EQ(ConfigFor({"--config", "doc.json"}).options.configFile, "doc.json");
  EXPECT_FALSE(ParseOptions({"--config"}).options);
  EXPECT_TRUE(ParseOptions({"--dump-config"}).options->dumpConfig);
}

}  // namespace

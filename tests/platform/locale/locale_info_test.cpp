/*
 * Checks that region codes come out as two upper-case letters, whether parsed directly or given as
 * a command-line option, and which locale variable wins.
 */
#include "platform/locale/locale_info.h"

#include <gtest/gtest.h>

#include "app/options.h"

namespace {

TEST(LocaleInfoTest, ARegionCodeIsTwoLettersInAnyCase) {
  EXPECT_EQ(platform::LocaleInfo::ParseRegion("de"), "DE");
  EXPECT_EQ(platform::LocaleInfo::ParseRegion("GB"), "GB");
  for (const char* bad : {"", "D", "DEU", "D1", "../"}) EXPECT_FALSE(platform::LocaleInfo::ParseRegion(bad)) << bad;
}

TEST(LocaleInfoTest, TheRegionOptionIsCheckedAndKept) {
  const ParseResult ok = ParseOptions({"--region", "fr"});
  ASSERT_TRUE(ok.options);
  EXPECT_EQ(ok.options->region, "FR");
  EXPECT_FALSE(ParseOptions({"--region", "France"}).options);
  EXPECT_FALSE(ParseOptions({"--region"}).options);
}

TEST(LocaleInfoTest, TheEnvironmentIsReadInTheCLibrarysOrder) {
  // An empty LC_ALL counts as unset, so LC_MESSAGES decides before LANG is looked at: fr_BE.UTF-8
  // gives language fr and region BE.
  setenv("LC_ALL", "", 1);
  setenv("LC_MESSAGES", "fr_BE.UTF-8", 1);
  setenv("LANG", "de_DE.UTF-8", 1);
  const platform::LocaleInfo info = platform::LocaleInfo::FromEnvironment();
  EXPECT_EQ(info.language, "fr");
  EXPECT_EQ(info.region, "BE");
}

}  // namespace

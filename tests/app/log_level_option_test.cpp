// --log-level CATEGORY=LEVEL: repeatable, kept in the order typed, and refused whole when either
// half names nothing.
#include <gtest/gtest.h>

#include "app/options.h"
#include "engine/log_category.h"

namespace {

using engine::LogLevel;

// The order matters to whoever applies the settings: a broad "all=warn" typed first stays ahead of
// the narrower ones after it. Another option in between does not break the sequence.
TEST(LogLevelOption, IsKeptInTheOrderTyped) {
  const ParseResult parsed = ParseOptions(
      {"--log-level", "all=warn", "--headless", "--log-level", "promo=debug", "--log-level", "save=error"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  EXPECT_EQ(parsed.options->logLevels,
            (std::vector<LogLevelSetting>{
                {"all", LogLevel::Warning}, {"promo", LogLevel::Debug}, {"save", LogLevel::Error}}));
  EXPECT_TRUE(ParseOptions({"--headless"}).options->logLevels.empty());
}

TEST(LogLevelOption, ReadsEveryLevelName) {
  // The typed names are debug, info, warn and error; "warn" is the short form that maps to
  // `LogLevel::Warning`.
  EXPECT_EQ(ParseLogLevelSetting("web=debug"), (LogLevelSetting{"web", LogLevel::Debug}));
  EXPECT_EQ(ParseLogLevelSetting("board=info"), (LogLevelSetting{"board", LogLevel::Info}));
  EXPECT_EQ(ParseLogLevelSetting("config=warn"), (LogLevelSetting{"config", LogLevel::Warning}));
  EXPECT_EQ(ParseLogLevelSetting("ads=error"), (LogLevelSetting{"ads", LogLevel::Error}));
}

TEST(LogLevelOption, RefusesWhatNamesNoCategoryOrNoLevel) {
  // Both halves must match a known name exactly. The samples cover a missing "=", an empty half,
  // an unknown level, wrong case on either side, a misspelt category, a second "=", a leading
  // space that is not trimmed, and "crosspromo", which merely ends in a known category.
  for (const char* bad : {"promo", "promo=", "=debug", "promo=loud", "promo=DEBUG", "Promo=debug", "sve=info",
                          "promo=debug=x", " promo=debug", "crosspromo=debug", ""}) {
    EXPECT_FALSE(ParseLogLevelSetting(bad)) << '"' << bad << '"';
    // The same text goes through the whole command line: one bad setting yields no options at all,
    // only an error that shows the expected form.
    const ParseResult parsed = ParseOptions({"--log-level", bad});
    EXPECT_FALSE(parsed.options) << '"' << bad << '"';
    EXPECT_TRUE(parsed.error.starts_with("--log-level needs CATEGORY=LEVEL")) << parsed.error;
  }
  EXPECT_FALSE(ParseOptions({"--log-level"}).options);
}

TEST(LogLevelOption, TheUsageNamesEveryCategory) {
  const std::string usage = UsageText();
  // Searching with the leading space and trailing comma keeps a category from being found inside a
  // longer word. It also fixes the layout: every category is followed by a comma, and "all" closes
  // the list at the end of its line.
  for (const std::string_view category : engine::LogCategories())
    EXPECT_NE(usage.find(" " + std::string(category) + ","), std::string::npos) << category;
  EXPECT_NE(usage.find(" all\n"), std::string::npos);
}

}  // namespace

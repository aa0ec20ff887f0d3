#include "platform/analytics/json_lines_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/log.h"
#include "support/game_fixture.h"

namespace {

// A run of one failure is logged once; the count comes when the file is written again.
TEST(JsonLinesFileTest, ARunOfTheSameFailureIsLoggedOnceAndCountedWhenItClears) {
  TempDir dir;
  const std::filesystem::path file = dir.path() / "analytics.jsonl";
  std::filesystem::create_directory(file);  // in the way even for root
  engine::LogCapture log;
  const nlohmann::ordered_json record = {{"event", "Tap"}};
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(platform::AppendJsonLine(file, record));
  const std::string failure = "Could not open " + file.string() + ": Is a directory";
  EXPECT_EQ(log.Count(failure), 1u);
  EXPECT_EQ(log.Lines().size(), 1u);

  std::filesystem::remove(file);
  EXPECT_TRUE(platform::AppendJsonLine(file, record));
  EXPECT_TRUE(platform::AppendJsonLine(file, record));
  EXPECT_EQ(log.Count(file.string() + " is written again after 5 failed writes"), 1u);
  EXPECT_EQ(log.Lines().size(), 2u);

  std::filesystem::remove(file);
  std::filesystem::create_directory(file);
  EXPECT_FALSE(platform::AppendJsonLine(file, record));
  EXPECT_EQ(log.Count(failure), 2u) << "a new run is logged again";
}

}  // namespace

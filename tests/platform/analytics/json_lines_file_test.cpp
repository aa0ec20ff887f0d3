/*
 * Appends records to a file as lines of JSON and checks two things around the write: how failures
 * are logged and how a full file is set aside. Failures are provoked by putting a directory where
 * the file should be, and removing it lets the next write succeed.
 */
#include "platform/analytics/json_lines_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/rotating_file.h"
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
  // The total is checked too, so that the four repeated failures cannot slip in under another
  // wording.
  EXPECT_EQ(log.Lines().size(), 1u);

  std::filesystem::remove(file);
  EXPECT_TRUE(platform::AppendJsonLine(file, record));
  EXPECT_TRUE(platform::AppendJsonLine(file, record));
  // The count covers the whole run, including the failure that was logged. The second successful
  // write adds no line.
  EXPECT_EQ(log.Count(file.string() + " is written again after 5 failed writes"), 1u);
  EXPECT_EQ(log.Lines().size(), 2u);

  std::filesystem::remove(file);
  std::filesystem::create_directory(file);
  EXPECT_FALSE(platform::AppendJsonLine(file, record));
  EXPECT_EQ(log.Count(failure), 2u) << "a new run is logged again";
}

TEST(JsonLinesFileTest, AFileAtItsCapIsMovedAsideKeepingTwoOlderCopies) {
  TempDir dir;
  const std::filesystem::path file = dir.path() / "analytics.jsonl";
  const auto older = [&](int generation) {
    return std::filesystem::path(file.string() + "." + std::to_string(generation));
  };
  const nlohmann::ordered_json record = {{"event", "Tap"}};
  // Each size is below the cap, but the record takes 16 bytes with its newline and would pass it,
  // so the file is moved aside first. The differing sizes tell the copies apart: after three
  // rounds .1 holds cap - 1, .2 holds cap - 5, and cap - 10 is gone.
  for (const std::uintmax_t size :
       {engine::kRotatedFileBytes - 10, engine::kRotatedFileBytes - 5, engine::kRotatedFileBytes - 1}) {
    { std::ofstream(file, std::ios::binary | std::ios::trunc) << "{}"; }
    std::filesystem::resize_file(file, size);
    EXPECT_TRUE(platform::AppendJsonLine(file, record));
    ASSERT_EQ(std::filesystem::file_size(file), record.dump().size() + 1) << "the line starts a new file";
    EXPECT_EQ(engine::ReadFile(file), record.dump() + "\n");
    EXPECT_EQ(std::filesystem::file_size(older(1)), size);
  }
  EXPECT_EQ(std::filesystem::file_size(older(2)), engine::kRotatedFileBytes - 5) << "the oldest copy is dropped";
  EXPECT_FALSE(std::filesystem::exists(older(3)));

  EXPECT_TRUE(platform::AppendJsonLine(file, record));
  EXPECT_EQ(std::filesystem::file_size(file), 2 * record.dump().size() + 2) << "below the cap lines append";
}

}  // namespace

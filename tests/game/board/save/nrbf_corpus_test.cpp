// Replays the fuzz seed corpus through the save-file reader. Files named "valid_*" must read,
// "valid_sample_*" must read as the sample save, "broken_*" must be refused; anything else
// (inputs the fuzzer kept) only has to be handled without harm.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "game/board/save/nrbf_builder.h"
#include "game/board/save/older_save_file.h"

namespace {

namespace fs = std::filesystem;
using nrbf_test::BuildSaveDataFile;
using nrbf_test::Layout;
using nrbf_test::RecordWriter;
using nrbf_test::SampleSaveData;

// Lies in the source tree, not the build folder, so the disabled test below rewrites the
// checked-in seeds in place.
const fs::path kCorpus = fs::path(IA_SOURCE_DIR) / "fuzz" / "corpus" / "nrbf";

// Binary mode keeps the bytes unchanged on platforms that translate line ends. A file that cannot
// be opened gives an empty vector.
std::vector<uint8_t> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(NrbfCorpus, EveryFileReadsAsItsNameSays) {
  // Has to stop the test here: directory_iterator throws when the folder does not exist.
  ASSERT_TRUE(fs::is_directory(kCorpus)) << kCorpus;
  const SaveData sample = SampleSaveData();
  size_t replayed = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(kCorpus)) {
    if (!entry.is_regular_file()) continue;
    const std::string name = entry.path().filename().string();
    SCOPED_TRACE(name);
    std::string error;
    const std::optional<SaveData> read = ReadSaveData(ReadFile(entry.path()), &error);
    ++replayed;
    // Holds for any input, also for files with neither prefix: a result comes with an empty error,
    // and a refusal always gives a reason.
    EXPECT_EQ(read.has_value(), error.empty()) << error;
    if (name.starts_with("valid_")) {
      ASSERT_TRUE(read.has_value()) << error;
      // Only the sample files are compared by value. valid_null_lists.bin has just to read,
      // because its null lists differ from the sample by design.
      if (name.starts_with("valid_sample_")) {
        EXPECT_EQ(sample.TotalCoins, read->TotalCoins);
        EXPECT_EQ(sample.AllMinionsIndexes, read->AllMinionsIndexes);
        EXPECT_EQ(sample.AllMinionsCellsIndexes, read->AllMinionsCellsIndexes);
        EXPECT_EQ(sample.LastUnlockedMinionIndex, read->LastUnlockedMinionIndex);
        EXPECT_EQ(sample.AchievementsRewardAvailableLst, read->AchievementsRewardAvailableLst);
      }
    } else if (name.starts_with("broken_")) {
      EXPECT_FALSE(read.has_value());
    }
  }
  // Without this, an empty folder would skip the loop and pass with nothing checked.
  EXPECT_GT(replayed, 0u);
}

// Regenerates the seed files: run with --gtest_also_run_disabled_tests
// --gtest_filter=NrbfCorpus.DISABLED_WriteSeedFiles.
TEST(NrbfCorpus, DISABLED_WriteSeedFiles) {
  fs::create_directories(kCorpus);
  // The assertion inside leaves only this lambda, so after one failed write the remaining seeds
  // are still attempted.
  auto write = [](const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream out(kCorpus / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << name;
  };
  const SaveData sample = SampleSaveData();
  const auto dotNet = BuildSaveDataFile(sample);
  write("valid_sample_dotnet.bin", dotNet);
  write("valid_sample_arrays_first.bin", BuildSaveDataFile(sample, {.layout = Layout::ArraysFirst}));
  write("valid_sample_inline.bin", BuildSaveDataFile(sample, {.layout = Layout::Inline}));
  write("valid_sample_capacity.bin", BuildSaveDataFile(sample, {.extraCapacity = 4}));
  write("valid_null_lists.bin", BuildSaveDataFile(sample, {.nullLists = {"AllMinionsIndexes", "HowManyWasBoughtLst",
                                                                         "AchievementsRewardAvailableLst"}}));
  // Keeps the first half of a file that is valid as a whole, so the cut alone makes it unreadable.
  write("broken_truncated.bin", {dotNet.begin(), dotNet.begin() + dotNet.size() / 2});

  SaveData small;
  // Two items per list give the _size of 2 that the byte search below relies on; changing the item
  // count means changing the pattern too.
  small.AllMinionsIndexes = {1, 2};
  small.AllMinionsCellsIndexes = {3, 4};
  std::vector<uint8_t> sizeBeyond = BuildSaveDataFile(small, {.omitted = {"HowManyWasBoughtLst"}});
  // The first list's _size (2) sits right before its _version (5): make it 9.
  const std::vector<uint8_t> sizeAndVersion = {2, 0, 0, 0, 5, 0, 0, 0};
  // Int32 values are stored low byte first, so the pattern is _size 2 followed by _version 5.
  // Search returns the first match, and overwriting its first byte turns 2, 0, 0, 0 into 9, 0, 0,
  // 0, a size of nine for two items. The assertion guards the write through the iterator.
  const auto at = std::search(sizeBeyond.begin(), sizeBeyond.end(), sizeAndVersion.begin(), sizeAndVersion.end());
  ASSERT_NE(sizeBeyond.end(), at);
  *at = 9;
  write("broken_size_beyond_items.bin", sizeBeyond);

  RecordWriter loop;
  loop.Header(1).Library(2, "Assembly-CSharp");
  loop.ClassWithMembersAndTypes(1, "SaveData",
                                {nrbf_test::PrimitiveMember("TotalCoins", nrbf_test::kDouble),
                                 nrbf_test::PrimitiveMember("CPS", nrbf_test::kDouble),
                                 nrbf_test::SystemClassMember("AllMinionsIndexes", nrbf_test::kInt32ListClass)},
                                2);
  // The list is object 3 and names object 3 as its own items array, so following the reference
  // leads back to the list.
  loop.Double(1).Double(2).Reference(3).Int32ListObject(3, 3, 0).MessageEnd();
  write("broken_reference_loop.bin", loop.Bytes());

  RecordWriter reused;
  // Both arrays claim id 3, which would leave a reference to 3 ambiguous.
  reused.Header(1).Library(2, "Assembly-CSharp").Int32Array(3, {1}).Int32Array(3, {2}).MessageEnd();
  write("broken_reused_id.bin", reused.Bytes());

  RecordWriter deep;
  deep.Header(1).ClassWithMembersAndTypes(1, "Node", {nrbf_test::ObjectMember("next")}, 2);
  // Each object is written as the "next" value of the one before and borrows the member layout of
  // object 1. Ids 2 to 59 add 58 levels below the root, and the null afterwards ends the chain.
  for (int id = 2; id < 60; ++id) deep.ClassWithId(id, 1);
  deep.Null().MessageEnd();
  write("broken_deep_nesting.bin", deep.Bytes());
}

}  // namespace

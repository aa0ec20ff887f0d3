/*
 * Feeds configuration replies to ParseConfigBody and checks that corpus files are accepted or
 * refused as their names say, that a full reply lands in the right members, and that the result
 * survives the cache. The cached text is made by WriteMyConfig from the results part alone and
 * read back by ParseMyConfig. The corpus is found through IA_SOURCE_DIR, a macro the build has to
 * define.
 */
#include "game/crosspromo/quarn_config.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using Quarn::ParseConfigBody;

const fs::path kCorpus = fs::path(IA_SOURCE_DIR) / "fuzz" / "corpus" / "quarn_config";

// A file that cannot be opened gives an empty string and no error, so a missing corpus file shows
// only through what the parser makes of empty text.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Files named "valid_*" must be accepted, "broken_*" refused with a reason; anything else (inputs the
// fuzzer kept) only has to be handled without harm.
TEST(QuarnConfigCorpus, EveryFileReadsAsItsNameSays) {
  ASSERT_TRUE(fs::is_directory(kCorpus)) << kCorpus;
  size_t replayed = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(kCorpus)) {
    if (!entry.is_regular_file()) continue;
    const std::string name = entry.path().filename().string();
    SCOPED_TRACE(name);
    std::string problem;
    const auto body = ParseConfigBody(ReadText(entry.path()), &problem);
    ++replayed;
    // A body and a reason exclude each other, so for a "broken_" file the missing body checked
    // below also proves that a reason was written.
    EXPECT_EQ(body.has_value(), problem.empty()) << problem;
    if (name.starts_with("valid_")) {
      EXPECT_TRUE(body) << problem;
    }
    if (name.starts_with("broken_")) {
      EXPECT_FALSE(body);
    }
  }
  // An empty folder would run the loop zero times and pass, so at least ten files must have been
  // replayed.
  EXPECT_GE(replayed, 10u);
}

TEST(QuarnConfig, ReadsEveryMemberOfAFullReply) {
  const auto body = ParseConfigBody(ReadText(kCorpus / "valid_full.json"));
  ASSERT_TRUE(body);
  EXPECT_TRUE(body->success);
  const Quarn::MyConfig& c = body->results;
  EXPECT_EQ(c.link_click, "https://promo.example.com/api/v2/track/click");
  EXPECT_EQ(c.link_impression, "https://promo.example.com/api/v2/track/impression");
  ASSERT_EQ(c.square_videos.size(), 1u);
  EXPECT_EQ(c.square_videos[0].call_to_action, "PLAY");
  EXPECT_EQ(c.square_videos[0].urgent, 1);
  EXPECT_EQ(c.square_videos[0].placements[0].media.url_video, "https://promo.example.com/v.mp4");
  ASSERT_EQ(c.natives.size(), 1u);
  EXPECT_EQ(c.natives[0].placements[0].type, "more_games");
  EXPECT_EQ(c.natives[0].placements[0].id, 3);
  EXPECT_FLOAT_EQ(c.natives[0].rating, 3.0f);
  ASSERT_EQ(c.interstitials.size(), 1u);
  const auto& p = c.interstitials[0].placements[0];
  EXPECT_EQ(p.id, 1);
  EXPECT_EQ(p.layout, "FULLSCREEN");
  EXPECT_EQ(p.media.url_landscape, "https://promo.example.com/l.png");
  EXPECT_EQ(c.interstitials[0].ratingCount, 1);
  EXPECT_TRUE(c.hasNatives && c.hasInterstitials);
}

TEST(QuarnConfig, MissingMembersReadEmptyAndTheCacheKeepsWhichListsWereThere) {
  const auto body = ParseConfigBody(R"({"success":true,"results":{"natives":[{"title":"A"}]}})");
  ASSERT_TRUE(body);
  EXPECT_TRUE(body->results.hasNatives);
  EXPECT_FALSE(body->results.hasInterstitials);
  EXPECT_EQ(body->results.natives[0].storeId, "");
  EXPECT_TRUE(body->results.natives[0].placements.empty());

  // Natives were sent and interstitials were not. The flags have to survive writing and reading,
  // or an absent list could come back as one that was present but empty.
  const auto again = Quarn::ParseMyConfig(Quarn::WriteMyConfig(body->results));
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->hasNatives);
  EXPECT_FALSE(again->hasInterstitials);
  EXPECT_EQ(again->natives[0].title, "A");
}

TEST(QuarnConfig, TheCachedFormReadsBackAsTheSameConfiguration) {
  const auto body = ParseConfigBody(ReadText(kCorpus / "valid_full.json"));
  ASSERT_TRUE(body);
  const std::string written = Quarn::WriteMyConfig(body->results);
  EXPECT_EQ(written.find("\"success\""), std::string::npos) << "only the results are cached";
  const auto again = Quarn::ParseMyConfig(written);
  ASSERT_TRUE(again);
  EXPECT_EQ(Quarn::WriteMyConfig(*again), written);
}

}  // namespace

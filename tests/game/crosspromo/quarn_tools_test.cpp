/*
 * Checks the helpers that turn device data and media addresses into what the kit sends and stores.
 * Country, language and tablet detection depend only on the QuarnDevice passed in, so those tests
 * fill one by hand. The device key also depends on the preferences, and file names on the data
 * folder, so those tests set up a store or a temporary folder before the first call. The address
 * cases treat the text as hostile input that must not decide where a file lands.
 */
#include "game/crosspromo/quarn_tools.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/files.h"
#include "engine/store/prefs.h"
#include "support/game_fixture.h"

namespace {

QuarnDevice WithLocale(std::string language, std::string region) {
  QuarnDevice d;
  d.locale.language = std::move(language);
  d.locale.region = std::move(region);
  return d;
}

struct CountryCase {
  const char* name;
  const char* region;
  const char* sent;
};

class QuarnCountry : public ::testing::TestWithParam<CountryCase> {};

TEST_P(QuarnCountry, IsSentAsTwoLetters) {
  EXPECT_EQ(QuarnTools::GetCountry(WithLocale("en", GetParam().region)), GetParam().sent);
}

// The region is cut to its first two letters, not looked up, so USA gives US and FRAX gives FR.
// Only an empty region falls back to US.
INSTANTIATE_TEST_SUITE_P(Regions, QuarnCountry,
                         ::testing::Values(CountryCase{"ThreeLettersCut", "USA", "US"},
                                           CountryCase{"NoneIsUS", "", "US"}, CountryCase{"TwoKept", "DE", "DE"},
                                           CountryCase{"LongerCut", "FRAX", "FR"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LanguageCase {
  const char* name;
  const char* language;
  const char* sent;
};

class QuarnLanguage : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(QuarnLanguage, IsSentFromTheTable) {
  EXPECT_EQ(QuarnTools::GetLanguage(WithLocale(GetParam().language, "US")), GetParam().sent);
}

// Unlike the country, the language goes through a table: sh is sent as sr, and a code the table
// lacks, or an empty one, becomes en.
INSTANTIATE_TEST_SUITE_P(Languages, QuarnLanguage,
                         ::testing::Values(LanguageCase{"German", "de", "de"}, LanguageCase{"Chinese", "zh", "zh"},
                                           LanguageCase{"SerboCroatian", "sh", "sr"},
                                           LanguageCase{"OutsideTheTable", "xx", "en"},
                                           LanguageCase{"Empty", "", "en"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QuarnTablet, FollowsTheModelNameAndOnAndroidTheDiagonal) {
  QuarnDevice ipad;
  ipad.model = "iPad Pro";
  EXPECT_TRUE(QuarnTools::IsTablet(ipad));
  QuarnDevice iphone;
  iphone.model = "iPhone iPad-like";
  // The name contains iPad but does not begin with it, so it must not count.
  EXPECT_FALSE(QuarnTools::IsTablet(iphone));

  QuarnDevice phone;  // 6.4 inches: 1440 x 3040 at 525 dpi
  phone.android = true;
  phone.model = "Pixel";
  phone.screenWidth = 1440;
  phone.screenHeight = 3040;
  phone.dpi = 525;
  // The diagonal is the root of 1440² + 3040², about 3364 pixels, and 3364 / 525 is about 6.4
  // inches. The tablet below has about 3019 pixels at 300 dpi, so 10 inches, although it has fewer
  // pixels.
  EXPECT_FALSE(QuarnTools::IsTablet(phone));
  QuarnDevice tablet = phone;  // 10 inches
  tablet.screenWidth = 1600;
  tablet.screenHeight = 2560;
  tablet.dpi = 300;
  EXPECT_TRUE(QuarnTools::IsTablet(tablet));
  QuarnDevice desktop = tablet;  // elsewhere only the model name counts
  desktop.android = false;
  EXPECT_FALSE(QuarnTools::IsTablet(desktop));
}

TEST(QuarnUdid, UsesThePlatformIdElseAGeneratedKeyThatIsStoredAndReused) {
  engine::MemoryPrefsStore store;
  engine::Prefs::Use(&store);
  QuarnDevice d;
  d.uniqueDeviceId = "device-123";
  EXPECT_EQ(QuarnTools::GetUDID(d), "device-123");
  // An ID from the platform is returned without being stored.
  EXPECT_FALSE(engine::Prefs::HasKey("udid"));

  // "n/a" counts as no ID, so a key is generated: the two-letter prefix plus 32 letters or digits,
  // 34 in all.
  d.uniqueDeviceId = "n/a";
  d.udidPrefix = "QK";
  const std::string key = QuarnTools::GetUDID(d);
  ASSERT_EQ(key.size(), 34u);
  EXPECT_EQ(key.substr(0, 2), "QK");
  EXPECT_EQ(key.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", 2),
            std::string::npos);
  EXPECT_EQ(engine::Prefs::GetString("udid"), key);
  // The second call must return the stored key, or the device would look new each time.
  EXPECT_EQ(QuarnTools::GetUDID(d), key);
  // The store is a local object, so it is detached before it goes out of scope.
  engine::Prefs::Use(nullptr);
}

TEST(QuarnFileNames, NoAddressLeavesTheFolderOrSharesAnotherAddressesFile) {
  TempDir dir;
  engine::DataFolder::Set(dir.path());
  const std::vector<std::string> hostile = {
      "https://cdn.example.com/a/icon.png",
      "https://cdn.example.com/b/icon.png",
      "https://cdn.example.com/../../x",
      "https://cdn.example.com/..%2F..%2Fx",
      "https://cdn.example.com/a\\..\\..\\x",
      "https://cdn.example.com/v.mp4?name=../../x",
      "https://cdn.example.com/",
      "",
      "..",
      "/etc/passwd",
  };
  std::set<std::filesystem::path> names;
  const auto folder = std::filesystem::weakly_canonical(dir.path() / ".QuarnTemp");
  for (const std::string& url : hostile) {
    SCOPED_TRACE(url);
    const std::filesystem::path file = QuarnTools::FilenameFromURL(url);
    // Resolving the path first removes any ".." steps, so the parent compared is the folder the
    // file would really land in.
    EXPECT_EQ(std::filesystem::weakly_canonical(file).parent_path(), folder);
    EXPECT_EQ(file.filename().string().find(".."), std::string::npos);
    names.insert(file);
  }
  // Equal sizes mean that no two addresses share a file, not even the two icon.png ones or the
  // empty address.
  EXPECT_EQ(names.size(), hostile.size());
  EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST(QuarnFileNames, KeepOnlyAKnownMediaExtension) {
  EXPECT_EQ(QuarnTools::MediaExtension("https://x.example.com/p/Clip.MP4?t=1"), ".mp4");
  EXPECT_EQ(QuarnTools::MediaExtension("https://x.example.com/p/icon.png#frag"), ".png");
  EXPECT_EQ(QuarnTools::MediaExtension("https://x.example.com/p/run.sh"), "");
  // Only the last part of the path counts: a folder named p.png, or a file name inside the query,
  // gives no extension.
  EXPECT_EQ(QuarnTools::MediaExtension("https://x.example.com/p.png/"), "");
  EXPECT_EQ(QuarnTools::MediaExtension("https://x.example.com/a?f=b.png"), "");
}

}  // namespace

// Every log line names the subsystem that wrote it, read from the writing file's folder: the table's
// rows, the lines real call sites write, and a category for every folder that writes lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <string>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/log_category.h"
#include "engine/store/prefs.h"
#include "engine/web.h"
#include "game/config/settings_file.h"
#include "game/crosspromo/quarn_logs.h"
#include "game/monetisation/ad_unit_settings.h"
#include "game/scene/game_session.h"
#include "platform/url/recording_link_opener.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// One row of the path table. The path is plain text to the test, which opens no file at it, so a
// row may name a file that does not exist.
struct PathCase {
  const char* name;
  const char* file;
  const char* category;
};

class CategoryOfPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(CategoryOfPath, IsTheLongestRowHoldingItOrItsOwnFolder) {
  EXPECT_EQ(engine::LogCategoryOf(GetParam().file), GetParam().category);
}

// Several rows guard near misses. web.cpp and web.h share a row's category, while web_cache.cpp,
// which merely starts the same way, falls back to "engine". A path holding src twice is read from
// the last one, so /srv/src/tests/ia/src/game/config gives "config". The folder mysrc is no root,
// so its crosspromo folder yields its own name instead of the "promo" that the same folder gets
// below a real src. A new row needs a unique name of letters and digits, because the generator
// turns it into the test's name.
INSTANTIATE_TEST_SUITE_P(
    Table, CategoryOfPath,
    ::testing::Values(PathCase{"StoreIsSave", "/home/dev/ia/src/engine/store/sqlite_prefs_store.cpp", "save"},
                      PathCase{"BoardSaveIsSaveNotBoard", "/home/dev/ia/src/game/board/save/save_manager.cpp", "save"},
                      PathCase{"BoardSubfolderIsBoard", "/home/dev/ia/src/game/board/grid/minions_manager.cpp",
                               "board"},
                      PathCase{"ARowNamingOneFile", "/home/dev/ia/src/engine/web.cpp", "web"},
                      PathCase{"ItsHeaderToo", "/home/dev/ia/src/engine/web.h", "web"},
                      PathCase{"AFileNamedLikeARowIsNotIt", "/home/dev/ia/src/engine/web_cache.cpp", "engine"},
                      PathCase{"OtherEngineFiles", "/home/dev/ia/src/engine/scheduler.cpp", "engine"},
                      PathCase{"KitIsPromo", "/home/dev/ia/src/game/crosspromo/quarn_logs.cpp", "promo"},
                      PathCase{"MonetisationIsAds", "/home/dev/ia/src/game/monetisation/max_manager.cpp", "ads"},
                      PathCase{"PlatformAdsIsAds", "/home/dev/ia/src/platform/ads/local_ad_service.cpp", "ads"},
                      PathCase{"Config", "/home/dev/ia/src/game/config/tuning_keys.cpp", "config"},
                      PathCase{"BoosterSubfolder", "/home/dev/ia/src/game/boosters/pinata/pinata.cpp", "boosters"},
                      PathCase{"UnlistedFolderIsItsOwnName", "/home/dev/ia/src/game/regatta/regatta.cpp", "regatta"},
                      PathCase{"RelativePath", "src/game/config/config.cpp", "config"},
                      PathCase{"TheLastSourceFolderCounts", "/srv/src/tests/ia/src/game/config/config.cpp", "config"},
                      PathCase{"TestsMirrorTheirFolder", "/home/dev/ia/tests/game/crosspromo/kit_fixture.h", "promo"},
                      PathCase{"AFolderEndingInSrcIsNoRoot", "/home/dev/mysrc/game/crosspromo/x.cpp", "crosspromo"}),
    [](const auto& info) { return std::string(info.param.name); });

// Real call sites of each layer: the line each writes and the category it carries.
struct CallSite {
  const char* name;
  // Triggers the line. It receives the case's temporary folder, and call sites that touch no files
  // leave the parameter unnamed.
  std::function<void(const fs::path& dir)> write;
  const char* category;
  std::string message;  // "{dir}" stands for the case's own folder
};

// Fills in the folder, which is known only once the case runs. With dir /tmp/a,
// "{dir}/prefs.sqlite3" becomes "/tmp/a/prefs.sqlite3"; the 5 is the length of "{dir}". Just the
// first marker is replaced, and a message without one comes back unchanged.
std::string InFolder(std::string message, const fs::path& dir) {
  const std::size_t at = message.find("{dir}");
  if (at != std::string::npos) message.replace(at, 5, dir.string());
  return message;
}

class CallSites : public ::testing::TestWithParam<CallSite> {};

// The capture has to exist before the call site runs, or its line would be missed. A call site may
// write other lines too, so those with a different message are skipped and each match is checked
// for its category. Without the found flag, a line that was never written would pass unnoticed,
// since the loop would then check nothing.
TEST_P(CallSites, WriteTheirLineUnderTheirFoldersCategory) {
  const TempDir dir;
  engine::LogCapture capture;
  GetParam().write(dir.path());
  const std::string message = InFolder(GetParam().message, dir.path());
  bool found = false;
  for (const engine::LogEntry& entry : capture.Entries()) {
    if (entry.message != message) continue;
    found = true;
    EXPECT_EQ(entry.category, GetParam().category);
  }
  EXPECT_TRUE(found) << ::testing::PrintToString(capture.Lines());
}

// The expected messages are compared whole, so rewording a log line in the engine or the game
// means changing it here as well. The inputs are mostly ones that get refused, such as an ftp
// address or "../x", which is what makes the layer write its line.
INSTANTIATE_TEST_SUITE_P(
    Layers, CallSites,
    ::testing::Values(
        CallSite{"PreferenceStore",
                 [](const fs::path& dir) {
                   // Creates the file with no bytes in it; the temporary stream closes it before
                   // the store is opened on the next line.
                   std::ofstream(dir / "prefs.sqlite3").flush();
                   engine::SqlitePrefsStore::Open(dir / "prefs.sqlite3");
                 },
                 "save", "Preference store {dir}/prefs.sqlite3 is an empty file; a new game starts"},
        CallSite{"SceneNamingItsCategory",
                 [](const fs::path& dir) {
                   fs::create_directories(dir / engine::SqlitePrefsStore::FileName);  // no store can be there
                   GameSession::Config config;
                   config.options.headless = true;
                   config.options.ads = platform::AdMode::None;
                   config.dataDir = dir;
                   config.seed = 3;
                   // The session is built and destroyed inside this call, while the capture is
                   // still listening. GameSession belongs to game/scene, yet the line is expected
                   // under "save", so this case covers a line whose category differs from that
                   // folder's name.
                   GameSession session(config);
                 },
                 "save", "The save store could not be opened; this session will not be saved"},
        CallSite{"WebClient", [](const fs::path&) { engine::WebRequest::Get("ftp://example.invalid/x"); }, "web",
                 "Web request refused, not an http or https address: ftp://example.invalid/x"},
        CallSite{"DataFolder", [](const fs::path&) { engine::DataFolder::File("../x"); }, "engine",
                 "Rejected data file name \"../x\""},
        CallSite{"LinkOpener", [](const fs::path&) { platform::RecordingLinkOpener().Open("https://example.com/a"); },
                 "links", "Open link: https://example.com/a"},
        CallSite{"SettingsFile", [](const fs::path&) { SettingsFile::Parse("[1]", "test.json"); }, "config",
                 "The settings file test.json is not a JSON object; it is ignored"},
        CallSite{"AdUnits", [](const fs::path&) { AdUnitSettings::From(SettingsFile()); }, "ads",
                 std::string("The setting ") + AdUnitSettings::kSdkKey + " is missing"},
        CallSite{"PromotionKit",
                 [](const fs::path&) { QuarnLogs::Log("Found 2 native placements", QuarnLogs::LogLevel::FEW_EVENTS); },
                 "promo", "Found 2 native placements"}),
    [](const auto& info) { return std::string(info.param.name); });

// The folders below src/ whose files write log lines.
std::set<std::string> WritingFolders() {
  // Matches the text of a call, with the bracket directly after the name: both Log::Info( and
  // engine::Log::Info( count, as does QuarnLogs::Log with any word ending. The search knows no
  // C++, so a call inside a comment counts too.
  static const std::regex kCall(R"(\b(Log::(Debug|Info|Warning|Error|Write)|QuarnLogs::Log\w*)\()");
  const fs::path source = fs::path(IA_SOURCE_DIR) / "src";
  std::set<std::string> folders;
  for (const auto& entry : fs::recursive_directory_iterator(source)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    std::ifstream in(entry.path());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // One matching file is enough to enter its folder, and the set drops repeats. A match in
    // src/engine/store/a.cpp adds "engine/store".
    if (std::regex_search(text, kCall)) folders.insert(fs::relative(entry.path().parent_path(), source).string());
  }
  return folders;
}

// Asks for the category of a made-up any.cpp in each folder, so the answer comes from the folder
// and not from a row that names a single file. Misses are gathered first, so one run lists them
// together.
TEST(LogCategories, EveryFolderThatWritesLinesHasACategoryTheCommandLineCanName) {
  const std::set<std::string> folders = WritingFolders();
  // An empty scan would leave nothing to check and let the test pass, so a minimum number of
  // folders is required first.
  ASSERT_GT(folders.size(), 20u) << "the scan found the source tree";
  std::vector<std::string> unnamed;
  for (const std::string& folder : folders) {
    const std::string_view category = engine::LogCategoryOf("src/" + folder + "/any.cpp");
    if (!engine::IsLogCategory(category)) unnamed.push_back(folder + " -> " + std::string(category));
  }
  EXPECT_TRUE(unnamed.empty()) << "add a row to the table in engine/log_category.cpp: "
                               << ::testing::PrintToString(unnamed);
}

}  // namespace

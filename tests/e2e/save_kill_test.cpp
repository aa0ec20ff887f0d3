// The program killed without warning leaves a store that opens and loads.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/number_text.h"
#include "engine/store/prefs.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/save/save.h"
#include "game/board/state/game_manager.h"
#include "game/board/tutorial/tutorial_manager.h"
#include "game/scene/game_session.h"
#include "support/game_fixture.h"

namespace {

// Counts matches that do not overlap, as the search goes on behind the last one found; `text` must
// not be empty, or it would never move on. A file that does not exist yet counts as 0, which lets
// WaitForLine start before the program has made its log.
size_t CountInFile(const std::filesystem::path& file, const std::string& text) {
  std::ifstream in(file);
  std::stringstream all;
  all << in.rdbuf();
  const std::string s = all.str();
  size_t n = 0;
  for (size_t at = s.find(text); at != std::string::npos; at = s.find(text, at + text.size())) ++n;
  return n;
}

// Waits, within two minutes, until the log holds `count` lines with `text`.
void WaitForLine(const std::filesystem::path& logFile, const std::string& text, size_t count) {
  // Running out of time is not reported, so a caller that depends on the line has to count again
  // afterwards.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (CountInFile(logFile, text) < count && std::chrono::steady_clock::now() < giveUp)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

pid_t StartProgram(const std::filesystem::path& dataDir) {
  // Built before the fork, so the child has nothing to allocate between fork and exec.
  const std::string folder = dataDir.string();
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    // The run is given far more seconds than a test lasts, so that the kill ends it and not the
    // clock.
    execl(IA_PROGRAM, IA_PROGRAM, "--headless", "--seconds", "100000", "--autoplay", "--seed", "7", "--data-dir",
          folder.c_str(), static_cast<char*>(nullptr));
    // Reached only when execl fails. _exit leaves out the exit handlers and buffered output copied
    // from the test process, and the caller sees a normal exit instead of a signal.
    _exit(127);
  }
  return pid;
}

std::vector<BoardEntry> ByCell(std::vector<BoardEntry> entries) {
  std::sort(entries.begin(), entries.end(),
            [](const BoardEntry& a, const BoardEntry& b) { return a.cellIndex < b.cellIndex; });
  return entries;
}

TEST(SaveKillTest, AStoreLeftByAKilledRunOpensAndLoads) {
  TempDir dir;
  const std::filesystem::path storeFile = dir.path() / "prefs.sqlite3";
  {
    // The inner block closes this store before the program opens the same file.
    auto store = engine::SqlitePrefsStore::Open(storeFile);
    ASSERT_TRUE(store);
    store->SetInt("TutorialStep", 9);
    ASSERT_TRUE(store->Commit());
  }

  const pid_t pid = StartProgram(dir.path());
  ASSERT_GT(pid, 0);
  // The second save begins 20 game seconds after the first was committed; kill the run there.
  const std::filesystem::path logFile = dir.path() / "idle-armory.log";
  WaitForLine(logFile, "SaveToKeeper2", 2);
  // SIGKILL cannot be caught, so the program gets no chance to finish a write or close its store.
  ASSERT_EQ(kill(pid, SIGKILL), 0);
  int status = 0;
  // Once waitpid returns the process is gone, and with it its locks on the store that is opened
  // next.
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  // Signalling a child that has ended but was not waited for still succeeds, so only the status
  // tells a killed run from one that quit by itself.
  ASSERT_TRUE(WIFSIGNALED(status)) << "the run ended before it was killed";
  ASSERT_GE(CountInFile(logFile, "SaveToKeeper2"), 2u);

  auto store = engine::SqlitePrefsStore::Open(storeFile);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("KeeperSaveExist", 0), 1);
  EXPECT_EQ(store->GetInt("TutorialStep", 0), 9);
  ASSERT_TRUE(store->HasKey("TotalCoins"));
  // The board is read straight from the store before a session runs on it, since the session may
  // save over these keys. The default of -1 tells a missing count from an empty board.
  const int count = store->GetInt("AllMinionsCount", -1);
  ASSERT_GE(count, 0);
  std::vector<BoardEntry> saved;
  for (int i = 0; i < count; ++i)
    saved.push_back({store->GetInt(Save::TierKey(i), -1), store->GetInt(Save::CellKey(i), -1)});

  // Has to exist before the session, or the lines written while it loads would be missed.
  engine::LogCapture log;
  GameSession::Config config;
  config.options.headless = true;
  config.options.ads = platform::AdMode::Instant;
  config.dataDir = dir.path();
  // A plain pointer: `store` keeps the ownership and must outlive the session.
  config.prefs = store.get();
  GameSession session(config);
  session.RunSeconds(3.5);
  // Every saved weapon is back; a crate may have dropped beside them since.
  const auto restored = ByCell(MinionsManager::Instance()->MinionEntries());
  for (const auto& entry : ByCell(saved))
    EXPECT_NE(std::find(restored.begin(), restored.end(), entry), restored.end())
        << "tier " << entry.tier << " on cell " << entry.cellIndex;
  for (const std::string& line : log.Lines()) {
    EXPECT_EQ(line.find("skipped"), std::string::npos) << line;
    EXPECT_EQ(line.find("could not be opened"), std::string::npos) << line;
  }
  session.Close();
}

// Kills at random moments of a long autoplay session, each followed by a restart from what the store
// holds: every restart shows the coins last committed, and the game never falls back to a new one.
TEST(SaveKillTest, RepeatedKillsNeverLoseWhatWasCommitted) {
  constexpr int kKills = 24;
  TempDir dir;
  const std::filesystem::path storeFile = dir.path() / "prefs.sqlite3";
  {
    auto store = engine::SqlitePrefsStore::Open(storeFile);
    ASSERT_TRUE(store);
    store->SetInt("TutorialStep", 9);
    ASSERT_TRUE(store->Commit());
  }
  // The fixed seed repeats the same waits of 150 to 1500 ms, yet where a kill lands in the
  // program's work still depends on the machine.
  std::mt19937 random(2026);
  std::uniform_int_distribution<int> aliveMs(150, 1500);
  // Whether the store held a saved game after the round before. It is compared first and updated
  // afterwards, so once a save has been seen, each later round must still find one.
  bool saved = false;
  for (int round = 0; round < kKills; ++round) {
    SCOPED_TRACE("kill " + std::to_string(round));
    const pid_t pid = StartProgram(dir.path());
    ASSERT_GT(pid, 0);
    // The first run lives until it has saved, however loaded the machine; the others die at random.
    const int alive = aliveMs(random);
    if (round == 0)
      WaitForLine(dir.path() / "idle-armory.log", "SaveToKeeper2", 1);
    else
      std::this_thread::sleep_for(std::chrono::milliseconds(alive));
    ASSERT_EQ(kill(pid, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the run ended before it was killed";

    auto store = engine::SqlitePrefsStore::Open(storeFile);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("TutorialStep", 0), 9);
    if (saved) {
      ASSERT_EQ(store->GetInt("KeeperSaveExist", 0), 1) << "a saved game turned into a new one";
    }
    saved = store->GetInt("KeeperSaveExist", 0) == 1;
    // Read before the session starts, as the session works on the same store. With nothing saved
    // yet the default "0" stands for the coins of a new game.
    const std::optional<double> committed = engine::ParseDouble(store->GetString("TotalCoins", "0"));
    ASSERT_TRUE(committed);

    GameSession::Config config;
    config.options.headless = true;
    config.options.ads = platform::AdMode::Instant;
    config.dataDir = dir.path();
    config.prefs = store.get();
    GameSession session(config);
    // A single frame loads the game and leaves it next to no time to earn coins that would spoil
    // the comparison.
    session.Frame();
    EXPECT_EQ(engine::FormatGeneral15(GameManager::Instance()->TotalCoins), engine::FormatGeneral15(*committed));
    EXPECT_TRUE(TutorialManager::Instance()->IsFinished());
    session.Close();
  }
  // The assertion in the loop keeps `saved` from going back to false, so the last round's value
  // speaks for all of them.
  EXPECT_TRUE(saved) << "no run lived long enough to save";
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
}

}  // namespace

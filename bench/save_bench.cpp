#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench_session.h"
#include "engine/log.h"
#include "engine/store/prefs.h"
#include "engine/store/prefs_backups.h"
#include "game/board/grid/map.h"
#include "game/board/grid/minion.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/save/save.h"
#include "game/board/state/game_manager.h"
#include "game/scene/game_session.h"

namespace {

// A store holding a finished tutorial and a board with a weapon in every cell, all cells open.
void FillFullSave(engine::PrefsStore& store) {
  store.SetInt("TutorialStep", 9);
  store.SetString("TotalCoins", "123456789012.5");
  store.SetInt("TotalGems", 4321);
  store.SetInt("KeeperSaveExist", 1);
  store.SetInt("AllMinionsCount", Map::kCellCount);
  for (int i = 0; i < Map::kCellCount; ++i) {
    store.SetInt(Save::TierKey(i), 20 + i);
    store.SetInt(Save::CellKey(i), i);
  }
  store.SetInt("LastUnlockedMinion", 40);
  // The cells that open for videos, opened.
  for (int i = 0; i < 4; ++i) store.SetInt("LockedCell_" + std::to_string(i) + "_Videos", 50);
}

// The SQLite store at `file`, holding a full save, committed.
std::unique_ptr<engine::SqlitePrefsStore> FullStoreOnDisk(const std::filesystem::path& file) {
  auto store = engine::SqlitePrefsStore::Open(file);
  FillFullSave(*store);
  store->Commit();
  return store;
}

class BenchFolder {
 public:
  BenchFolder() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / ("ia-bench-" + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~BenchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::unique_ptr<GameSession> StartOnFullBoard(engine::PrefsStore& store, const std::filesystem::path& folder) {
  GameSession::Config c = BenchConfig(store);
  c.dataDir = folder;
  auto session = std::make_unique<GameSession>(c);
  // Past the restore delay and the first seconds in which saves are skipped.
  session->RunSeconds(4);
  return session;
}

// What changes between two saves of a running game: the coins always, and a weapon's tier after a merge.
void PlayBetweenSaves(int64_t iteration) {
  GameManager::Instance()->AddCoins(1.25);
  std::vector<Minion*> weapons;
  for (const auto& m : MinionsManager::Instance()->Minions)
    if (m) weapons.push_back(m.get());
  Minion* merged = weapons[static_cast<size_t>(iteration) % weapons.size()];
  merged->Index = merged->Index == 40 ? 20 : merged->Index + 1;
}

}  // namespace

// One save of a full board into the in-memory store: the keys only.
static void BM_SaveFullBoard(benchmark::State& state) {
  engine::Log::SetStderr(false);
  BenchFolder folder;
  engine::MemoryPrefsStore store;
  FillFullSave(store);
  auto session = StartOnFullBoard(store, folder.path());
  if (MinionsManager::Instance()->MinionEntries().size() != static_cast<size_t>(Map::kCellCount))
    state.SkipWithError("the board is not full");
  int64_t iteration = 0;
  for (auto _ : state) {
    state.PauseTiming();
    PlayBetweenSaves(iteration++);
    state.ResumeTiming();
    Save::Instance()->SaveToKeeper();
  }
  session->Close();
}
BENCHMARK(BM_SaveFullBoard)->Unit(benchmark::kMicrosecond);

// One save of a full board committed to the SQLite store on disk, as at a pause.
static void BM_SaveFullBoardToDisk(benchmark::State& state) {
  engine::Log::SetStderr(false);
  BenchFolder folder;
  auto store = FullStoreOnDisk(folder.path() / engine::SqlitePrefsStore::FileName);
  auto session = StartOnFullBoard(*store, folder.path());
  int64_t iteration = 0;
  for (auto _ : state) {
    state.PauseTiming();
    PlayBetweenSaves(iteration++);
    state.ResumeTiming();
    Save::Instance()->SaveToKeeper();
    // Every save must reach the disk, or this measures nothing.
    if (!engine::Prefs::Current()->Dirty() || !engine::Prefs::Save()) {
      state.SkipWithError("the save wrote nothing");
      break;
    }
  }
  session->Close();
}
BENCHMARK(BM_SaveFullBoardToDisk)->Unit(benchmark::kMicrosecond);

// One load of a full board from the store: reading and checking the keys and handing the board over.
static void BM_LoadFullBoard(benchmark::State& state) {
  engine::Log::SetStderr(false);
  BenchFolder folder;
  engine::MemoryPrefsStore store;
  FillFullSave(store);
  auto session = StartOnFullBoard(store, folder.path());
  for (auto _ : state) {
    Save::Instance()->LoadFromKeeper();
    state.PauseTiming();
    // Drop the pending placements so that every load starts alike.
    MinionsManager::Instance()->StopAllCoroutines();
    state.ResumeTiming();
  }
  session->Close();
}
BENCHMARK(BM_LoadFullBoard)->Unit(benchmark::kMicrosecond);

// Opening the SQLite store that holds a full save, as every start does before the load; and closing
// it, as every quit does. Each is timed without the other.
static void OpenAndCloseFullStore(benchmark::State& state, bool timeTheClose) {
  engine::Log::SetStderr(false);
  BenchFolder folder;
  const std::filesystem::path file = folder.path() / engine::SqlitePrefsStore::FileName;
  FullStoreOnDisk(file);
  for (auto _ : state) {
    if (timeTheClose) state.PauseTiming();
    auto store = engine::SqlitePrefsStore::Open(file);
    if (!store) {
      state.SkipWithError("the store did not open");
      break;
    }
    if (timeTheClose)
      state.ResumeTiming();
    else
      state.PauseTiming();
    store.reset();
    if (!timeTheClose) state.ResumeTiming();
  }
}

static void BM_OpenStoreWithFullSave(benchmark::State& state) { OpenAndCloseFullStore(state, false); }
BENCHMARK(BM_OpenStoreWithFullSave)->Unit(benchmark::kMicrosecond);

static void BM_CloseStoreWithFullSave(benchmark::State& state) { OpenAndCloseFullStore(state, true); }
BENCHMARK(BM_CloseStoreWithFullSave)->Unit(benchmark::kMicrosecond);

// The floor of the two above: SQLite opening the same file, reading its rows and closing it, with no
// check, no write-ahead log and nothing kept.
static void BM_OpenStoreFloor(benchmark::State& state) {
  engine::Log::SetStderr(false);
  BenchFolder folder;
  const std::filesystem::path file = folder.path() / engine::SqlitePrefsStore::FileName;
  FullStoreOnDisk(file);
  int64_t rows = 0;
  for (auto _ : state) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW) ++rows;
    sqlite3_finalize(stmt);
    sqlite3_close_v2(db);
  }
  if (rows == 0) state.SkipWithError("no rows read");
}
BENCHMARK(BM_OpenStoreFloor)->Unit(benchmark::kMicrosecond);

// Backups of the store holding a full save. Timed with the copy: the whole backup, snapshot to
// renamed copy, as its thread does it. Without: what the frame that asks for one pays, opening the
// read snapshot, while the copy is waited for outside the timing.
static void BackUpFullStore(benchmark::State& state, bool timeTheCopy) {
  engine::Log::SetStderr(false);
  BenchFolder folder;
  const std::filesystem::path file = folder.path() / engine::SqlitePrefsStore::FileName;
  auto store = FullStoreOnDisk(file);
  for (auto _ : state) {
    if (!store->StartBackup()) {
      state.SkipWithError("no backup was started");
      break;
    }
    if (!timeTheCopy) state.PauseTiming();
    store->WaitForBackup();
    if (!timeTheCopy) state.ResumeTiming();
  }
  const std::vector<engine::PrefsBackups::Backup> backups = engine::PrefsBackups::List(file);
  if (backups.empty() ||
      engine::SqlitePrefsStore::Open(backups.front().file)->GetInt("AllMinionsCount", 0) != Map::kCellCount)
    state.SkipWithError("the backup does not hold the full save");
}

static void BM_StartBackupOfFullStore(benchmark::State& state) { BackUpFullStore(state, false); }
BENCHMARK(BM_StartBackupOfFullStore)->Unit(benchmark::kMicrosecond);

static void BM_BackupFullStore(benchmark::State& state) { BackUpFullStore(state, true); }
BENCHMARK(BM_BackupFullStore)->Unit(benchmark::kMicrosecond);

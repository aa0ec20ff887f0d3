// The list of stored keys is whole: each key has one row and one owner, and a long game writes no
// key the list does not know, with the kind the list gives it.
#include "game/scene/stored_keys.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/store/prefs.h"
#include "game/scene/game_session.h"
#include "support/stored_rows.h"
#include "support/temp_dir.h"

namespace {

// Gives the kind in the words that ReadStoredRows uses, so the two can be compared as text. The
// empty string after the switch is reached only by a value outside the enum.
std::string KindName(StoredKind kind) {
  switch (kind) {
    case StoredKind::Int:
      return "int";
    case StoredKind::Float:
      return "float";
    case StoredKind::Text:
      return "string";
  }
  return "";
}

// Pairs are tried in both orders because the family check runs one way: it asks whether row b
// would take row a's fixed key. A family's own text is only part of a key, so it is not asked
// about.
TEST(StoredKeys, NoTwoRowsShareAKey) {
  const auto keys = StoredKeys();
  for (size_t i = 0; i < keys.size(); ++i) {
    for (size_t j = 0; j < keys.size(); ++j) {
      if (i == j) continue;
      const StoredKey& a = keys[i];
      const StoredKey& b = keys[j];
      EXPECT_FALSE(a.text == b.text && a.suffix == b.suffix && a.family == b.family)
          << a.owner << " and " << b.owner << " both keep " << a.text << a.suffix;
      if (!a.family) EXPECT_FALSE(b.Matches(a.text)) << b.owner << "'s family takes " << a.owner << "'s " << a.text;
    }
  }
}

// The varying part must be there and be of the right sort: 12 is taken as a shop item, while
// nothing or x is not. It may also stand in the middle, as the 2 between LockedCell_ and _Videos.
TEST(StoredKeys, FamiliesTakeOnlyTheirOwnVaryingPart) {
  const StoredKey* shop = FindStoredKey("ShopItemBought_12");
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->owner, "MinionItem");
  EXPECT_EQ(FindStoredKey("ShopItemBought_"), nullptr);
  EXPECT_EQ(FindStoredKey("ShopItemBought_x"), nullptr);
  ASSERT_NE(FindStoredKey("Achievement_LittleFarmer_Points"), nullptr);
  EXPECT_EQ(FindStoredKey("Achievement_LittleFarmer_Points")->meaning, "points of achievement <name>");
  EXPECT_EQ(FindStoredKey("LockedCell_2_Videos")->owner, "UnlockCellForVideo");
  EXPECT_EQ(FindStoredKey("LockedCell__Videos"), nullptr);
  EXPECT_EQ(FindStoredKey("TotalCoinz"), nullptr);
}

TEST(StoredKeys, EveryKeyALongAutoplayedGameWritesIsListedWithItsKind) {
  TempDir dir;
  {
    // The session lives in an inner block and is closed before the file is read, so the rows are
    // those of a finished game. The fixed seed fixes the game's random choices.
    GameSession::Config config;
    config.options.headless = true;
    config.options.ads = platform::AdMode::Instant;
    config.options.autoplay = true;
    config.dataDir = dir.path();
    config.seed = 3;
    GameSession session(config);
    session.RunSeconds(1800);
    session.Close();
  }
  const auto rows = ReadStoredRows(dir.path() / engine::SqlitePrefsStore::FileName);
  // Without this floor, a game that saved nothing would pass the loop below unchecked.
  ASSERT_GT(rows.size(), 40u) << "the game was played and saved";
  for (const auto& [key, row] : rows) {
    const StoredKey* listed = FindStoredKey(key);
    // The loop goes on after an unlisted key, so one run names all of them.
    if (listed == nullptr) {
      ADD_FAILURE() << "\"" << key << "\" is written but not listed";
      continue;
    }
    EXPECT_EQ(KindName(listed->kind), row.kind) << key;
  }
}

}  // namespace

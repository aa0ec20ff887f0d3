/*
 * Holds the experience total and the rarity level of each tier, saves both, and creates tiles on
 * demand when a category is opened. Start restores the saved state and applies the rarity factors
 * to the production table, so raised tiers earn more even if the screen is never opened. Opening a
 * category runs through SpawnItems and makeTile, and an upgrade comes back from Item through
 * UpdateRarityLevel and DecreaseWEpx. Experience arrives through TrySpawnWExp, which credits it
 * before the marker flies.
 */
#include "game/progression/collection/items_collection.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <system_error>

#include "engine/files.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/store/prefs.h"
#include "engine/tween.h"
#include "game/board/grid/cell.h"
#include "game/board/grid/minion.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/save/stored_value.h"
#include "game/board/sound/sound_manager.h"
#include "game/board/state/game_math.h"
#include "game/board/state/utilities.h"
#include "game/board/tutorial/tutorial_manager.h"
#include "game/progression/collection/auto_scroll.h"
#include "game/progression/collection/item.h"
#include "game/progression/collection/minions_collection.h"
#include "game/progression/collection/rarity_levels_data.h"
#include "game/services/analytics_manager.h"
#include "game/ui/amount_text.h"

namespace MinionsCollection {
namespace {
std::filesystem::path RarityFile() { return engine::DataFolder::File(ItemsCollection::kFileName); }
}  // namespace

// The order matters: the slots must be sized before a tile is stored in them, the levels loaded
// before the production list uses them, and the total loaded before its label is drawn.
void ItemsCollection::Start() {
  for (auto& category : items) category.resize(kTiersPerCategory);
  SetupWExpItemsList();
  LoadRarityLevelsFromFile();
  SetupCoinsProductionList();
  LoadWExp();
  RefreshWExpText();
  Invoke("Init", kInitDelay, [this] { Init(); });
}

void ItemsCollection::Init() {
  // The stored type is 1 for off and 2 for on, while 0 means that nothing was chosen yet. In that
  // case the collection is switched on and 2 is saved, so later starts take the first branch and
  // do not send the event again.
  const int32_t stored = ReadStoredIntInRange(kTypeKey, 0, 2, 0);
  if (stored != 0) {
    itemsCollectionType = stored == 2;
  } else {
    itemsCollectionType = true;
    engine::Prefs::SetInt(kTypeKey, 2);
    if (auto* analytics = AnalyticsManager::Instance()) analytics->SendEvent(AnalyticsEvent::Collection_2);
  }
  if (itemsCollectionPanel) itemsCollectionPanel->SetActive(itemsCollectionType);
}

int32_t ItemsCollection::HighestTier() {
  const MinionsManager* minions = MinionsManager::Instance();
  const int32_t last = minions ? minions->LastUnlockedMinion : 0;
  // Takes the larger of the two records, so the list does not shrink if one of them lags behind.
  return std::max(MinionsManager::HighestEverReached(), last);
}

void ItemsCollection::OnClick_CollectionPanel() {
  if (!itemsCollectionType) return;
  const MinionsManager* minions = MinionsManager::Instance();
  const int32_t last = minions ? minions->LastUnlockedMinion : 0;
  // Tiers count from 0, so a last unlocked tier of 4 is shown as 5.
  if (collectedText && minions)
    collectedText->text = std::to_string(last + 1) + "/" + std::to_string(minions->TierCount());
  const int32_t category = CategoryOf(last);
  if (category >= 0) OnClick_OpenCategory(category);
}

// Hides all panels, then shows and fills the chosen one. Scrolling comes last because the content
// only reaches its full height once the tiles are built.
void ItemsCollection::OnClick_OpenCategory(int32_t category) {
  if (category < 0 || category >= kCategoryCount) return;
  for (const auto& p : panels)
    if (p) p->SetActive(false);
  if (auto* selector = MinionsCollection::Existing()) selector->UpdateCategorySelectorUI(category);
  shownCategory_ = category;
  const int32_t highest = HighestTier();
  if (panels[static_cast<size_t>(category)]) panels[static_cast<size_t>(category)]->SetActive(true);
  SpawnItems(highest, FirstTierOf(category + 1));
  UpdateButtonsColor(FirstTierOf(category + 1));
  if (autoScroll) autoScroll->To(highest);
}

// The limit is exclusive and the highest tier inclusive. With 101 tiers in a category and a
// highest tier of 150, opening the first category builds 0 to 100 and opening the second goes on
// to 150. Both loops start at 0, since SpawnItem passes over tiers that are already done.
void ItemsCollection::SpawnItems(int32_t latestMinionEvenReached, int32_t categoryLimit) {
  if (categoryLimit < latestMinionEvenReached) {
    for (int32_t i = 0; i < categoryLimit; ++i) SpawnItem(i);
  } else {
    for (int32_t i = 0; i <= latestMinionEvenReached; ++i) SpawnItem(i);
  }
}

void ItemsCollection::SpawnItem(int32_t index) {
  // lastSpawnedItemIndex is the next tier to build, so tiles are made strictly in order and at
  // most once, which also keeps them sorted in the grid.
  if (index != lastSpawnedItemIndex || index >= kTierCount || !makeTile) return;
  // Advanced before the tile is made, so a failed build leaves one empty slot and does not block
  // the tiers after it.
  lastSpawnedItemIndex = index + 1;
  Item* tile = makeTile(index);
  if (!tile) return;
  items[static_cast<size_t>(CategoryOf(index))][static_cast<size_t>(index - FirstTierOf(CategoryOf(index)))] = tile;
  tile->Setup(index, 0);
}

Item* ItemsCollection::GetItem(int32_t index) const {
  if (index < 0 || index >= kTierCount) {
    engine::Log::Error("ItemsCollection::GetItem:: wrong index " + std::to_string(index));
    return nullptr;
  }
  const int32_t category = CategoryOf(index);
  const auto& list = items[static_cast<size_t>(category)];
  const auto at = static_cast<size_t>(index - FirstTierOf(category));
  // A slot stays null until its tile is built, so callers have to test the result even for a valid
  // tier.
  return at < list.size() ? list[at].get() : nullptr;
}

// Writes the whole file on each change, so a new level does not wait for a later save.
void ItemsCollection::UpdateRarityLevel(int32_t index, int32_t rarityLevel) {
  if (index < 0 || index >= kTierCount) return;
  rarityLevelsList[static_cast<size_t>(index)] = rarityLevel;
  SaveRarityLevelsIntoFile();
}

void ItemsCollection::SaveRarityLevelsIntoFile() const {
  const std::filesystem::path file = RarityFile();
  if (file.empty() || !engine::DataFolder::Create()) return;
  // The atomic write keeps an interrupted save from leaving a half-written file behind.
  engine::WriteFileAtomic(file, WriteRarityLevelsData({rarityLevelsList}));
}

void ItemsCollection::LoadRarityLevelsFromFile() {
  const std::filesystem::path file = RarityFile();
  if (file.empty() || !std::filesystem::exists(file)) return;
  const std::optional<std::string> bytes = engine::ReadFile(file);
  // This text is logged only if reading fails; otherwise the parser gets the string to put its own
  // reason in.
  std::string error = "the file cannot be read";
  std::optional<RarityLevelsData> data;
  if (bytes) data = ReadRarityLevelsData({reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()}, &error);
  if (!data) {
    engine::Log::Warning("Rarity levels not loaded (" + error + "); every tier starts at rarity 1/7");
    return;
  }
  if (data->RarityLevelsArray.empty()) return;
  // A shorter saved list leaves the remaining tiers at 0, and surplus entries are ignored.
  // Clamping turns -1 into 0 and anything above kMaxRarity into kMaxRarity.
  for (size_t i = 0; i < rarityLevelsList.size(); ++i)
    rarityLevelsList[i] =
        i < data->RarityLevelsArray.size() ? std::clamp(data->RarityLevelsArray[i], 0, kMaxRarity) : 0;
}

// Tiers at level 0 keep their table value. The others are computed from the base amount, so
// running this twice gives the same result.
void ItemsCollection::SetupCoinsProductionList() const {
  for (int32_t i = 0; i < kTierCount; ++i) {
    const int32_t level = rarityLevelsList[static_cast<size_t>(i)];
    if (level > 0)
      GameMath::SetValueIntoMinionsProduceList(i, GameMath::GetBaseCoinsAmount(i) * GetProduceCoinsFactor(level));
  }
}

void ItemsCollection::SetupWExpItemsList() {
  wExpItemsCostArray.resize(kTierCount);
  for (int32_t i = 0; i < kTierCount; ++i) wExpItemsCostArray[static_cast<size_t>(i)] = WExpCost(i);
}

int32_t ItemsCollection::GetRarityLevel(int32_t index) const {
  if (index < 0 || index >= kTierCount) return 0;
  return rarityLevelsList[static_cast<size_t>(index)];
}

// Callers must have checked that the total covers the value. The recolouring is needed because a
// smaller total can put other tiles out of reach, and it is skipped until a category has been
// opened.
void ItemsCollection::DecreaseWEpx(int32_t value) {
  wExpTotal -= value;
  StoreWExp();
  RefreshWExpText();
  if (shownCategory_ >= 0) UpdateButtonsColor(FirstTierOf(shownCategory_ + 1));
}

void ItemsCollection::UpdateButtonsColor(int32_t limit) {
  // The cap at kTierCount keeps GetItem from logging an error for tiers beyond the table.
  for (int32_t i = 0; i < std::min(limit, kTierCount); ++i)
    if (Item* tile = GetItem(i)) tile->UpdateButtonColor();
}

// Reads the number as a double and checks its range before the cast, because converting an
// oversized double to int32_t is undefined. A stored -3 becomes 0, 3000000000 becomes 2147483647,
// and 2.5 falls back to the start value of 10, as does a missing key.
void ItemsCollection::LoadWExp() {
  wExpTotal = kStartWExp;
  if (!engine::Prefs::HasKey(kWExpKey)) return;
  const double value = ReadStoredNumberText(kWExpKey, kStartWExp);
  if (value < 0) {
    LogStoredValueReplaced(kWExpKey, "is negative", "0");
    wExpTotal = 0;
  } else if (value > std::numeric_limits<int32_t>::max()) {
    LogStoredValueReplaced(kWExpKey, "is above the largest count", std::to_string(std::numeric_limits<int32_t>::max()));
    wExpTotal = std::numeric_limits<int32_t>::max();
  } else if (value != std::trunc(value)) {
    LogStoredValueReplaced(kWExpKey, "is not a whole number", std::to_string(kStartWExp));
  } else {
    wExpTotal = static_cast<int32_t>(value);
  }
}

void ItemsCollection::StoreWExp() const { engine::Prefs::SetString(kWExpKey, std::to_string(wExpTotal)); }

void ItemsCollection::RefreshWExpText() {
  ui::ShowAmounts(wExpTotalText.get(), [shown = wExpTotal] { return Utilities::NiceCurrencyFormat(shown, 0); });
}

void ItemsCollection::TrySpawnWExp(const Minion& m) {
  if (!TutorialManager::Finished()) return;
  // The roll runs from 0 to 99 and values up to 15 pass, so 16 merges in 100 give experience on
  // average.
  if (engine::Random::Range(0, 100) > kWExpHighestRoll) return;
  SoundManager::Play(Sounds::CoinProduce);
  const int32_t value = CategoryValue(m.Index);
  // The sum stops at the largest count and does not wrap to a negative total. It is stored before
  // the marker is made, so the gain does not depend on the animation finishing.
  wExpTotal = SaturatingAdd(wExpTotal, value);
  StoreWExp();
  RefreshWExpText();
  FlyMarker(m, value);
}

// The marker rises 30 units in 0.4 seconds, then flies to the collection button in 0.8, while it
// shrinks from 0.75 to 0.4 over the full 1.2 seconds. The removal uses the same 1.2, so a change
// to one duration affects the others.
void ItemsCollection::FlyMarker(const Minion& m, int32_t value) {
  if (!wExpMarkerTemplate || !canvasTransform) return;
  engine::GameObject* marker =
      gameObject()->scene()->Instantiate(*wExpMarkerTemplate, canvasTransform.get(), m.transform().position());
  marker->transform().localScale = {0.75f, 0.75f};
  if (auto* text = marker->GetComponentInChildren<engine::Text>()) text->text = "+" + std::to_string(value);
  const engine::Vec2 start = marker->transform().anchoredPosition;
  engine::DOAnchorPosY(marker, start.y + 30, 0.4f);
  engine::Ref<engine::GameObject> markerRef = marker;
  engine::Ref<engine::GameObject> target = collectionButtonTransform;
  // Both references are tested because either object may be destroyed during the 0.4 seconds of
  // waiting.
  Invoke("FlyWExpMarker", 0.4f, [markerRef, target] {
    if (markerRef && target) engine::DOMove(markerRef.get(), target->transform().position(), 0.8f);
  });
  engine::DOScale(marker, 0.4f, 1.2f);
  gameObject()->scene()->Destroy(marker, 1.2f);
}

void ItemsCollection::RemoveSave() {
  std::error_code ec;
  // The error_code overload does not throw on a file system error. Only the file is removed; the
  // levels in memory and the stored experience stay as they are.
  std::filesystem::remove(RarityFile(), ec);
  engine::Log::Info("saves removed from rarity levels");
}

void ItemsCollection::Test_Add1000WExp() {
  wExpTotal = 1000;
  StoreWExp();
  RefreshWExpText();
  engine::Log::Info("wExpTotal added! " + std::to_string(wExpTotal));
}

}  // namespace MinionsCollection

/*
 * Connects what happens on the board to the achievements, their stored progress and their widgets.
 * Awake subscribes to the board's events, and Start loads the stored numbers and draws them, so
 * AchievementsLst must be filled before Start runs. A counted action goes through Increase, which
 * updates one entry, stores it and refreshes as little as it can; a press on a row's button goes
 * through OnClick_GetReward, which pays and then stores. The exclamation mark follows whether any
 * entry has a reward waiting.
 */
#include "game/progression/achievements/achievements.h"

#include <algorithm>
#include <array>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/store/prefs.h"
#include "game/board/grid/crates_manager.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/save/stored_value.h"
#include "game/board/sound/sound_manager.h"
#include "game/board/tutorial/tutorial_manager.h"

namespace {

// A plain enum, so the parts serve directly as array indexes; kParts is their count.
enum KeyPart : size_t { kPointsPart, kReachedPart, kCollectedPart, kParts };

// Built once: the merge path counts on every merge and should not build strings for it.
const std::string& KeyOf(AchievementsEnum e, KeyPart part) {
  static const auto keys = [] {
    std::array<std::array<std::string, kParts>, kAchievementsCount> k;
    // Must stay in the order of KeyPart, or counts would be stored under the wrong suffix.
    const std::array<const char*, kParts> parts{Achievements::kPointsSuffix, Achievements::kReachedSuffix,
                                                Achievements::kCollectedSuffix};
    for (int32_t i = 0; i < kAchievementsCount; ++i)
      for (size_t p = 0; p < kParts; ++p)
        k[static_cast<size_t>(i)][p] =
            Achievements::kKeyPrefix + std::string(AchievementName(static_cast<AchievementsEnum>(i))) + parts[p];
    return k;
  }();
  // Unchecked lookup: it relies on the enum values running from 0 to kAchievementsCount - 1
  // without gaps. The returned reference stays valid because the table is static.
  return keys[static_cast<size_t>(e)][part];
}
}  // namespace

std::string Achievements::PointsKey(AchievementsEnum e) { return KeyOf(e, kPointsPart); }
std::string Achievements::ReachedKey(AchievementsEnum e) { return KeyOf(e, kReachedPart); }
std::string Achievements::CollectedKey(AchievementsEnum e) { return KeyOf(e, kCollectedPart); }

void Achievements::Awake() {
  // The board tells what happens on it; which of that counts is ours to say.
  const auto count = [this](AchievementsEnum e) { return [this, e] { Increase(e); }; };
  // A manager that is not found now is not looked for again, so both should exist before this
  // runs. TinySpender and MysteryHero have no event here; the public Increase is the way to count
  // them.
  if (MinionsManager* minions = MinionsManager::Existing()) {
    minions->onMerge.Subscribe(this, count(AchievementsEnum::NoviceMerger));
    minions->onDiscovery.Subscribe(this, count(AchievementsEnum::MergeExplorer));
    minions->onProduction.Subscribe(this, count(AchievementsEnum::LittleFarmer));
  }
  if (CratesManager* crates = CratesManager::Existing()) {
    crates->onTap.Subscribe(this, count(AchievementsEnum::GottaTapFast));
    crates->onOpen.Subscribe(this, count(AchievementsEnum::Unpacker));
  }
}

void Achievements::Start() {
  // Loading comes first, since the drawing reads the restored numbers. Levels that a restored
  // count newly meets are reached without a pop-up or sound.
  LoadProgress();
  UpdateAllAchievements();
  Invoke("ShowButton", kShowButtonDelay, [this] {
    buttonDelayOver_ = true;
    ShowButtonPastTutorial();
  });
}

void Achievements::Update() {
  // A new player meets the cups when the tutorial ends, not only at the next start.
  if (AchievementsButton && !AchievementsButton->activeSelf() && buttonDelayOver_) ShowButtonPastTutorial();
}

void Achievements::ShowButtonPastTutorial() {
  if (AchievementsButton && TutorialManager::Finished()) AchievementsButton->SetActive(true);
}

void Achievements::LoadProgress() {
  for (Achievement& a : AchievementsLst) {
    const AchievementsEnum e = a.achievementsEnum;
    // The points key stands for the whole entry, as each path that stores progress writes it.
    // Without it the entry keeps its starting zeros.
    if (!engine::Prefs::HasKey(PointsKey(e))) continue;
    a.Restore(ReadStoredCount(PointsKey(e)), ReadStoredCount(ReachedKey(e), Achievement::kLevels),
              ReadStoredCount(CollectedKey(e), Achievement::kLevels));
  }
}

void Achievements::StoreProgress(const Achievement& a) const {
  engine::Prefs::SetInt(KeyOf(a.achievementsEnum, kPointsPart), a.currPoints());
  engine::Prefs::SetInt(KeyOf(a.achievementsEnum, kReachedPart), a.levelsReached());
  engine::Prefs::SetInt(KeyOf(a.achievementsEnum, kCollectedPart), a.levelsCollected());
}

Achievement* Achievements::Find(AchievementsEnum e) {
  // Matches by enum value, so the list order does not matter here. The pointer goes into the
  // vector and is valid until the list grows.
  const auto found = std::find_if(AchievementsLst.begin(), AchievementsLst.end(),
                                  [e](const Achievement& a) { return a.achievementsEnum == e; });
  return found == AchievementsLst.end() ? nullptr : &*found;
}

void Achievements::Increase(AchievementsEnum achievement) {
  Achievement* a = Find(achievement);
  if (a == nullptr) return;
  const int reached = a->Increase();
  // The common case, kept cheap: the 24th merge of 25 writes one number and moves the bar, while
  // the 25th stores all three numbers and redraws the row.
  if (reached == 0) {
    engine::Prefs::SetInt(KeyOf(a->achievementsEnum, kPointsPart), a->currPoints());
    a->UpdateProgressUI();
    return;
  }
  StoreProgress(*a);
  if (ExclamationGO) ExclamationGO->SetActive(true);
  DisplayPopUp(a->LevelNames[static_cast<size_t>(a->currLevel())]);
  SoundManager::Play(Sounds::AchievementUnlocked);
  a->UpdateUI(*this);
}

void Achievements::OnClick_GetReward(std::string_view achievement) {
  const std::optional<AchievementsEnum> e = AchievementFromName(achievement);
  Achievement* a = e ? Find(*e) : nullptr;
  // An unknown name or a press with nothing waiting ends here, without a write or a sound.
  if (a == nullptr || !a->GetReward()) return;
  // Stored right after paying; otherwise the next load would offer the same reward again.
  StoreProgress(*a);
  a->UpdateUI(*this);
  // Recomputed over the whole list, because another achievement may still have a reward waiting.
  UpdateExclamation();
  SoundManager::Play(Sounds::AchievementGetReward);
}

void Achievements::UpdateAllAchievements() {
  for (const Achievement& a : AchievementsLst) a.UpdateUI(*this);
  UpdateExclamation();
}

void Achievements::UpdateExclamation() {
  const bool waiting = std::any_of(AchievementsLst.begin(), AchievementsLst.end(),
                                   [](const Achievement& a) { return a.rewardAvailable(); });
  if (ExclamationGO) ExclamationGO->SetActive(waiting);
}

void Achievements::DisplayPopUp(const std::string& achievementName) {
  if (PopUpText) PopUpText->text = achievementName;
  if (PopUp) PopUp->SetActive(true);
  // Drops the hide still pending from an earlier pop-up. Otherwise a message shown 1.5 seconds
  // after another would vanish after half a second.
  CancelInvoke("HidePopUp");
  Invoke("HidePopUp", kPopUpSeconds, [this] {
    if (PopUp) PopUp->SetActive(false);
  });
}

void Achievements::RestoreFromOlderSave(const std::vector<int32_t>& levels, const std::vector<int32_t>& points,
                                        const std::vector<bool>& rewardsWaiting) {
  for (size_t i = 0; i < AchievementsLst.size(); ++i) {
    Achievement& a = AchievementsLst[i];
    // Values are matched by list position. A list that is too short leaves that value as it is,
    // and the loop ends once all three have run out.
    if (i >= levels.size() && i >= points.size() && i >= rewardsWaiting.size()) break;
    a.RestoreFromOlderSave(i < levels.size() ? levels[i] : a.currLevel(),
                           i < points.size() ? points[i] : a.currPoints(),
                           i < rewardsWaiting.size() ? rewardsWaiting[i] : a.rewardAvailable());
    StoreProgress(a);
  }
  UpdateAllAchievements();
}

void Achievements::ResetAllAchievements() {
  for (Achievement& a : AchievementsLst) {
    a.Reset();
    // Stores zeros rather than removing the keys, so the next load restores an empty entry.
    StoreProgress(a);
  }
  UpdateAllAchievements();
}

void Achievements::IncreaseX10AllPrices() {
  // Changes the rewards in memory only, as StoreProgress does not write them. Calls compound: two
  // make each reward 100 times larger.
  for (Achievement& a : AchievementsLst)
    for (double& reward : a.Rewards) reward *= 10;
  UpdateAllAchievements();
}

void Achievements::Test_MergerExplorerIncrease() {
  if (!AchievementsLst.empty()) Increase(AchievementsLst.front().achievementsEnum);
}

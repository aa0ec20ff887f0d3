/*
 * Turns earned points into player levels and pays a reward for each level-up. AddPoints fills the
 * bar until the current level's threshold is met; ReachThreshold then sets allowLevelUp, which
 * holds back further points until the player acts. A tap opens the panel with the reward worked
 * out by LevelUp, and collecting it, plain or raised by a video, goes through MoveToLevel, which
 * clears the points and the flag. Points count only once InitExpPoints has built the table and
 * while levels are enabled. Levels are stored from 0 and shown from 1, and changes are copied to
 * the older LevelSystem.
 */
#include "game/progression/levels/levels_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/tween.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/hud/reward_effect.h"
#include "game/board/hud/ui_manager.h"
#include "game/board/sound/sound_manager.h"
#include "game/board/state/utilities.h"
#include "game/board/tutorial/finger_helper.h"
#include "game/monetisation/ads_manager.h"
#include "game/monetisation/interstitials_manager.h"
#include "game/monetisation/video_buttons_state.h"
#include "game/monetisation/video_not_available_badge.h"
#include "game/monetisation/video_watched_effect.h"
#include "game/progression/levels/level_system.h"
#include "game/progression/upgrades/upgrade_ui_item.h"
#include "game/services/analytics_manager.h"
#include "game/services/palzo_analytics_manager.h"

namespace Levels {

namespace {

constexpr int32_t kFirstPlacedTier = 4;
constexpr float kOldUserDivisor = 1.3f;
constexpr float kNextLevelTextDelay = 0.75f;
constexpr float kButtonNudge = 3;
constexpr float kNudgeSeconds = 0.25f;

void PlaySound(Sounds s) {
  if (auto* sounds = SoundManager::Instance()) sounds->PlaySound(s);
}
void Report(AnalyticsEvent e) {
  if (auto* analytics = AnalyticsManager::Instance()) analytics->SendEvent(e);
}
void Track(std::string_view name, int value) {
  if (auto* social = engine::ActiveScene().FindObjectOfType<Palzo::PalzoAnalyticsManager>())
    social->TrackEvent(name, value);
}

}  // namespace

void LevelsManager::OnAttached() {
  // A template carries this component too; without the check it would replace the live manager as
  // the shared instance.
  if (gameObject()->isTemplate()) return;
  instance_ = this;
}

void LevelsManager::Awake() {
  if (auto* ads = AdsManager::Instance()) ads->SetReceiver(VideoType::LevelUp, this, &LevelsManager::OnVideoWatched);
}

void LevelsManager::Start() {
  ShowLevelOnBar();
  // Acts only if the level is still 0 when the delay ends, so a level above 0 set through
  // SetCurrentLevel before then is kept.
  Invoke("SetLevelForOldUser", kOldUserDelay, [this] { SetLevelForOldUser(); });
  Invoke("Init", kInitDelay, [this] { Init(); });
}

// Builds a geometric table in which entry i is the number of points needed to leave level i. With
// basePoints 100 and a factor of 2 it starts 100, 200, 400. AddPoints refuses points until this
// has run.
void LevelsManager::InitExpPoints(double factor) {
  multiplier = factor;
  points.clear();
  points.reserve(kTableSize);
  points.push_back(basePoints);
  for (int32_t i = 0; i < kTableSize - 1; ++i) points.push_back(points[static_cast<size_t>(i)] * multiplier);
  isInitialized = true;
}

void LevelsManager::EnableLevels() {
  levelsEnabled = true;
  if (levelsOnMainScreen) levelsOnMainScreen->SetActive(true);
  MirrorIntoLevelSystem();
}

void LevelsManager::DisableLevels() {
  levelsEnabled = false;
  if (levelsOnMainScreen) levelsOnMainScreen->SetActive(false);
  MirrorIntoLevelSystem();
}

// Sets the level directly and leaves currentPoints alone, unlike MoveToLevel, which starts the new
// level from zero.
void LevelsManager::SetCurrentLevel(int32_t currLevel) {
  currentLevel = currLevel;
  KeepLevelInTable();
  ShowLevelOnBar();
  MirrorIntoLevelSystem();
}

void LevelsManager::KeepLevelInTable() {
  const int32_t kept = std::clamp(currentLevel, 0, kTableSize - 1);
  if (kept == currentLevel) return;
  engine::Log::Warning("Player level " + std::to_string(currentLevel) + " is outside the table of " +
                       std::to_string(kTableSize) + " levels; kept at " + std::to_string(kept));
  currentLevel = kept;
}

void LevelsManager::AddPoints(double pointsValue) {
  // The negated comparison also turns away NaN, which would otherwise stick in currentPoints.
  // Points that arrive while a level-up waits for its tap are dropped, not saved up.
  if (!(pointsValue > 0) || allowLevelUp || !levelsEnabled || !isInitialized || points.empty()) return;
  KeepLevelInTable();
  currentPoints += pointsValue;
  const double threshold = points[static_cast<size_t>(std::min<int32_t>(currentLevel, points.size() - 1))];
  if (currentPoints < threshold) {
    if (progressbar) {
      // Stops the previous bar animation first, so that two of them do not pull the fill to
      // different values. The target is the share of the threshold: 30 points of 120 give 0.25.
      engine::DOKill(progressbar.get());
      engine::DOFillAmount(progressbar.get(), static_cast<float>(currentPoints / threshold), kBarSeconds);
    }
    ShowLevelOnBar();
    return;
  }
  // What exceeds the threshold is not carried over: 90 points plus 30 against a threshold of 100
  // still start the next level at 0.
  ReachThreshold();
}

void LevelsManager::ReachThreshold() {
  SetBarFill(1);
  if (levelText) levelText->text = "LEVEL UP!";
  if (badgeAnimObj) badgeAnimObj->SetActive(true);
  if (badge) badge->SetActive(false);
  // From here on ShowLevelOnBar leaves the text alone, so "LEVEL UP!" stays until MoveToLevel
  // clears the flag.
  allowLevelUp = true;
  // The flag keeps a second finger call from being scheduled; LevelUp resets it for the next
  // level. Players past kLastLevelWithFinger get no finger.
  if (!fingerHelperTimerStarted && currentLevel <= kLastLevelWithFinger) {
    fingerHelperTimerStarted = true;
    Invoke("ShowFingerHelper", kFingerDelay, [this] { ShowFingerHelper(); });
  }
  // A bar animation still running ends full.
  for (const float delay : {0.5f, 1.f, 1.5f}) Invoke("MakeProgressbarFull", delay, [this] { MakeProgressbarFull(); });
}

// Marks the finger as due instead of just showing it: Update repeats ApplyFinger in each frame, so
// the finger hides while a panel is open and returns afterwards. LevelUp and MoveToLevel end this.
void LevelsManager::ShowFingerHelper() {
  fingerDue_ = true;
  ApplyFinger();
}

void LevelsManager::Update() {
  if (fingerDue_) ApplyFinger();
}

void LevelsManager::ApplyFinger() {
  const FingerHelper* idle = FingerHelper::Instance();
  const UIManager* ui = UIManager::Instance();
  // A helper or UI manager that does not exist does not block the finger.
  const bool screenFree = (!idle || !idle->PointsAtPair()) && (!ui || ui->AllPanelsClosed());
  if (fingerHelper) fingerHelper->SetActive(levelsEnabled && allowLevelUp && !LevelUpPanelShown() && screenFree);
}

void LevelsManager::MakeProgressbarFull() { SetBarFill(1); }

void LevelsManager::OnClick_TapToLevelUp() {
  if (allowLevelUp && levelsEnabled) LevelUp();
}

// Opens the panel and works out the reward, but leaves the level as it is; that moves only on
// collecting or after the video. At currentLevel 3 the panel first shows "4", the level being
// left, then "5" after the delay, and the reward is 4 X coins.
void LevelsManager::LevelUp() {
  if (levelUpPanel) levelUpPanel->SetActive(true);
  if (levelText2) levelText2->text = std::to_string(currentLevel + 1);
  rewardXCoins = std::max(1, currentLevel + 1);
  // The coins are a percentage of the current cost of the linked upgrade, so they grow with the
  // player's economy; with no upgrade linked they are 0.
  rewardCoins =
      betterBoxesUpgrade ? betterBoxesUpgrade->GetCurrentUpgradeCost() / 100 * kRewardPercentOfWeaponUpgrade : 0;
  if (coinsRewardText) coinsRewardText->text = "+" + Utilities::NiceCurrencyFormat(rewardCoins, 2);
  if (xCoinsRewardText) xCoinsRewardText->text = "+" + std::to_string(rewardXCoins);
  if (fingerHelper) fingerHelper->SetActive(false);
  fingerHelperTimerStarted = false;
  fingerDue_ = false;
  if (badgeAnimObj) badgeAnimObj->SetActive(false);
  if (badge) badge->SetActive(true);
  PlaySound(Sounds::NewMinionDiscovered);
  Report(AnalyticsEvent::userLevelUpHudAppear);

  if (levelText2) {
    if (auto* animator = levelText2->GetComponent<engine::Animator>()) animator->SetTrigger("Start");
    Invoke("ShowComingLevel", kNextLevelTextDelay, [this] {
      if (levelText2) levelText2->text = std::to_string(currentLevel + 2);
    });
  }
  if (buttonTextRectTransform) {
    engine::GameObject* text = buttonTextRectTransform.get();
    // The resting height is read before the animation starts, so the last step brings the text
    // back to where it was: 3 units down, a pause, then up again.
    const float y = text->transform().anchoredPosition.y;
    auto nudge = engine::NewSequence();
    nudge->Append(engine::DOAnchorPosY(text, y - kButtonNudge, kNudgeSeconds));
    nudge->AppendInterval(kNudgeSeconds);
    nudge->Append(engine::DOAnchorPosY(text, y, kNudgeSeconds));
  }
  if (auto* videos = Ads::VideoButtonsState::Instance()) videos->CheckVideoAvailability();
}

void LevelsManager::OnClick_Collect() {
  // Both amounts are taken before the level moves, so the payout is what the panel showed,
  // whatever closing the panel sets off.
  const double coins = rewardCoins;
  const int32_t xCoins = rewardXCoins;
  IncreaseLevel();
  PlaySound(Sounds::ButtonClick);
  PayRewards(coins, xCoins);
  if (videoNotAvailableBadge) videoNotAvailableBadge->CloseAnyPanelWithVideoButton();
  Report(AnalyticsEvent::userLevelUpHudCollect);
}

void LevelsManager::OnClick_Watch() {
  if (auto* ads = AdsManager::Instance()) ads->ShowRewardedVideo(VideoType::LevelUp);
  PlaySound(Sounds::ButtonClick);
}

// Raises the reward, moves the level at once and leaves the payment to the message effect, so the
// level counts even if the effect is still running.
void LevelsManager::OnVideoWatched() {
  rewardCoins *= kVideoFactor;
  rewardXCoins *= kVideoFactor;
  IncreaseLevel();
  Track("rewardedVideo_shown_player_level_up", currentLevel);
  const double coins = rewardCoins;
  const int32_t xCoins = rewardXCoins;
  // The callback may run later, so it holds copies of the amounts, which the next LevelUp would
  // overwrite, and a reference it can test in case this object is gone by then.
  const engine::Ref<LevelsManager> self(this);
  auto pay = [self, coins, xCoins] {
    if (self) self->PayRewards(coins, xCoins);
  };
  if (auto* message = Features::VideoWatchedEffect::Instance())
    message->ShowEffect(
        "YOU GOT <color=#facc2e>" + Utilities::NiceCurrencyFormat(coins, 2) + "</color> COINS BOOST! NICE!",
        rewardIconSpr, pay);
  else
    pay();
  if (videoNotAvailableBadge) videoNotAvailableBadge->CloseAnyPanelWithVideoButton();
  Report(AnalyticsEvent::userLevelUpHudCollectVideo);
}

void LevelsManager::OnVideoEffectClose() { PayRewards(rewardCoins, rewardXCoins); }

// Hands the amounts to the two effect objects; no balance is changed in this method itself.
void LevelsManager::PayRewards(double coins, int32_t xCoins) {
  if (coinsRewardEffectText) coinsRewardEffectText->text = Utilities::NiceCurrencyFormat(coins, 2);
  if (coinsRewardEffect) coinsRewardEffect->PlayRewardEffect(coins);
  if (xCoinsRewardEffectText) xCoinsRewardEffectText->text = std::to_string(xCoins);
  if (xCoinsRewardEffect) xCoinsRewardEffect->PlayRewardEffectXCoins(xCoins);
}

// A grant past the table's last entry stops there: the top level is reached, not exceeded.
int32_t LevelsManager::GrantedLevel(int64_t level) {
  return static_cast<int32_t>(std::clamp<int64_t>(level, 0, kTableSize - 1));
}

void LevelsManager::IncreaseLevel() {
  // At the top of the table the level stays the same, but the points and the bar still reset, so
  // the player can fill the bar and earn the reward again.
  MoveToLevel(GrantedLevel(int64_t{currentLevel} + 1));
  Track("player_level_up", currentLevel);
}

// The sum is made in 64 bits, so a large count cannot wrap round before it is clamped; a negative
// one stops at level 0.
void LevelsManager::IncreaseCurrentLevelBy(int32_t count) { MoveToLevel(GrantedLevel(int64_t{currentLevel} + count)); }

// The common path for level-ups and grants. The flag has to be cleared before ShowLevelOnBar,
// which otherwise keeps the old text, and the bar animation stopped before the fill is set to 0,
// or it would go on filling the bar.
void LevelsManager::MoveToLevel(int32_t level) {
  allowLevelUp = false;
  fingerDue_ = false;
  CloseLevelUpPanel();
  currentPoints = 0;
  currentLevel = level;
  KeepLevelInTable();
  if (progressbar) engine::DOKill(progressbar.get());
  SetBarFill(0);
  ShowLevelOnBar();
  if (badgeAnimObj) badgeAnimObj->SetActive(false);
  if (badge) badge->SetActive(true);
  MirrorIntoLevelSystem();
}

void LevelsManager::CloseLevelUpPanel() {
  // Grants can arrive with the panel closed; InterstitialsManager must hear only of a panel that
  // was really open.
  if (!LevelUpPanelShown()) return;
  levelUpPanel->SetActive(false);
  if (auto* interstitials = InterstitialsManager::Instance()) interstitials->OnClick_CloseLevelUpPanel();
}

// Gives a player who has weapons but is still at level 0 a level that fits the best tier. Tier 4,
// the lowest that counts, gives 4 / 1.3 = 3.07, cut to 3 and shown as "LEVEL 4"; tier 10 gives 7.
void LevelsManager::SetLevelForOldUser() {
  const MinionsManager* mm = MinionsManager::Instance();
  if (currentLevel != 0 || !levelsEnabled || !mm || mm->LastUnlockedMinion < kFirstPlacedTier) return;
  currentLevel = GrantedLevel(static_cast<int64_t>(static_cast<float>(mm->LastUnlockedMinion) / kOldUserDivisor));
  currentPoints = 0;
  ShowLevelOnBar();
  MirrorIntoLevelSystem();
}

void LevelsManager::ShowLevelOnBar() {
  if (levelText && !allowLevelUp) levelText->text = "LEVEL " + std::to_string(currentLevel + 1);
}

void LevelsManager::SetBarFill(float fill) {
  if (progressbar) progressbar->fillAmount = fill;
}

// Called when levels are switched on or off as well as when the level changes, so LevelSystem
// holds what GetCurrentLevel returns at that moment.
void LevelsManager::MirrorIntoLevelSystem() const {
  if (auto* old = LevelSystem::Instance()) old->CurrentLevel = GetCurrentLevel();
}

}  // namespace Levels

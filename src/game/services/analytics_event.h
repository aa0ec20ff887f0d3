/*
 * Keeps the analytics events in one macro list that is expanded twice: here into the enumeration,
 * and in the source file into the table of names. A value is the position of its entry, and its
 * reported name is the entry's own spelling. The two expansions cannot drift apart as long as
 * entries are added only to the list.
 */
#pragma once
// The gameplay moments features report to the analytics manager; a value is reported by its name.
#include <cstdint>
#include <string_view>

// X is a macro that receives one entry at a time. Renaming an entry changes the name sent to the
// analytics service, and inserting or moving one shifts the numbers of those after it. Each line
// but the last needs its trailing backslash, or the list ends early. Some entries are only the
// front part of a name: DailyReward_Day is sent with a number appended.
#define IA_ANALYTICS_EVENTS(X)       \
  X(OnClick_RateYES)                 \
  X(OnClick_RateLATER)               \
  X(OnClick_RateNever)               \
  X(MinionDiscovered)                \
  X(Video_Total)                     \
  X(Video_DoubleCoinsProduction)     \
  X(Video_MysteryBox)                \
  X(Video_GetMinionFromShop)         \
  X(Video_WelcomeBack)               \
  X(Video_PickABoxMinigame)          \
  X(Video_ReduceDailyTime)           \
  X(Video_DoublePinata)              \
  X(Video_FreeTicket)                \
  X(Video_WeaponBox)                 \
  X(Video_CoinsBox)                  \
  X(Video_PrestigeBoost)             \
  X(Video_NotEnoughCoinsUpgrade)     \
  X(Video_ExtendMagnetBonus)         \
  X(Video_ExtendFasterBoxesBonus)    \
  X(Video_ExtendX2BoostBonus)        \
  X(Video_RewardedShownCell)         \
  X(Video_BoogieBomb)                \
  X(Video_FlyingItem)                \
  X(Tutorial_1_TapToOpenCrates)      \
  X(Tutorial_2_LetsDoItAgain)        \
  X(Tutorial_3_IdenticalCanBeMerged) \
  X(Tutorial_4_RepeatedlyTapDoDrop)  \
  X(Tutorial_5_WaitingBeforeShop)    \
  X(Tutorial_6_OpenTheShop)          \
  X(Tutorial_7_UseYourCoins)         \
  X(Tutorial_8_Finished)             \
  X(Drop_Box)                        \
  X(Drop_MysteryBox)                 \
  X(Drop_GiftBox)                    \
  X(MinionPurchased)                 \
  X(Buy_FasterCrates)                \
  X(Buy_MoreMystery)                 \
  X(Buy_BetterCrates)                \
  X(Buy_GoldenFinger)                \
  X(ShowBanner)                      \
  X(DiscoverWorld1_Minion)           \
  X(OnOpenDoubleProductionHUD)       \
  X(OpenPollfishPanel)               \
  X(StartPollfishSurvey)             \
  X(CompletePollfishSurvey)          \
  X(ShareBoxDrop)                    \
  X(ShareSuccessful)                 \
  X(IconFromBackendClicked)          \
  X(WelcomeBackAB_ShowX2Panel)       \
  X(WelcomeBackAB_ShowX3Panel)       \
  X(WelcomeBackAB_X2VideoWatched)    \
  X(WelcomeBackAB_X3VideoWatched)    \
  X(WelcomeBackBC_X3_Show)           \
  X(WelcomeBackBC_X4_Show)           \
  X(WelcomeBackBC_X3_Watched)        \
  X(WelcomeBackBC_X4_Watched)        \
  X(DailyReward_Day)                 \
  X(GetFreeCoinsWithTimer)           \
  X(ApplyPrestige)                   \
  X(RestartTheGameFor1000Gold)       \
  X(Tickets_Claim2ForFree)           \
  X(Tickets_Claim5ForFree)           \
  X(Tickets_SpentNowButtonPressed)   \
  X(Tickets_Used_FastForwardTime)    \
  X(Tickets_Used_Magnet)             \
  X(Tickets_Used_FastWeaponDrop)     \
  X(Tickets_Used_WeaponsBox)         \
  X(Tickets_NeedMoreTicketsPressed)  \
  X(PinataOpen)                      \
  X(InterstitialShow)                \
  X(Interstitial_Ad)                 \
  X(Interstitial_No_Ad)              \
  X(TestGroupA_WithAd)               \
  X(TestGroupB_NoAd)                 \
  X(Collection_1)                    \
  X(Collection_2)                    \
  X(WeaponBox_SpendTickets)          \
  X(OnOpenWeaponboxHUD)              \
  X(GDPR_HUD_open)                   \
  X(GDPR_HUD_pressOK)                \
  X(coinBoxBoosterVideoClicked)      \
  X(weaponBoxBoosterVideoClicked)    \
  X(magnetBoxBoosterVideoClicked)    \
  X(speedBoxBoosterVideoClicked)     \
  X(userLevelUpHudAppear)            \
  X(userLevelUpHudCollect)           \
  X(userLevelUpHudCollectVideo)      \
  X(Instant50TicketsPrestige)        \
  X(SuperUpgrade_ButtonAppear)       \
  X(Video_SuperUpgrade)              \
  X(Video_GoldenWeapons)             \
  X(GoldenWeaponsStarted)            \
  X(FreeWeaponsBoxDrop)              \
  X(WeaponBoxDrop)                   \
  X(GoldenWeaponBoxDrop)             \
  X(MagnetBoxDrop)                   \
  X(CoinBoxDrop)                     \
  X(FasterWeaponSpawnDrop)           \
  X(BoogieBombDrop)

// The fixed underlying type lets any 32-bit number be cast to this type, so a value may lie
// outside the list; AnalyticsEventName checks the range for that reason.
enum class AnalyticsEvent : int32_t {
#define IA_ANALYTICS_EVENT_VALUE(name) name,
  // Expands to the bare names with a comma after each, so numbering starts at 0: OnClick_RateYES
  // is 0, OnClick_RateLATER 1 and OnClick_RateNever 2.
  IA_ANALYTICS_EVENTS(IA_ANALYTICS_EVENT_VALUE)
#undef IA_ANALYTICS_EVENT_VALUE
};

// Tied to the last entry by name. An entry inserted before BoogieBombDrop is counted by itself,
// but one appended after it must be named here instead. Otherwise the table of names gets more
// initialisers than it has room for and does not compile.
inline constexpr int32_t kAnalyticsEventCount = static_cast<int32_t>(AnalyticsEvent::BoogieBombDrop) + 1;

// The value's name; empty for a number outside the enumeration.
std::string_view AnalyticsEventName(AnalyticsEvent e);

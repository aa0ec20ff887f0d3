#pragma once
// The sound effects of the game. A value's name is also the name of its clip.
#include <cstdint>
#include <optional>
#include <string_view>

#define IA_SOUNDS(X)         \
  X(Clicker)                 \
  X(MinionMerge)             \
  X(BoxOpen)                 \
  X(NewMinionDiscovered)     \
  X(PutMinionIntoCell)       \
  X(OpenPanel)               \
  X(ClosePanel)              \
  X(ButtonClick)             \
  X(DoubleProductionWatched) \
  X(DropBox)                 \
  X(CoinProduce)             \
  X(ShowSpeech)              \
  X(OnMinionBuy)             \
  X(StartDragMinion)         \
  X(SuccesfulPurchase)       \
  X(OnLevelUp)               \
  X(GotGift)                 \
  X(OpenGiftPanel)           \
  X(OpenRateMe)              \
  X(AchievementUnlocked)     \
  X(AchievementGetReward)    \
  X(OpenStarterPack)         \
  X(GotNewMinion)            \
  X(Swipe)                   \
  X(NotEnough)               \
  X(DropEventBox)

enum class Sounds : int32_t {
#define IA_SOUND_VALUE(name) name,
  IA_SOUNDS(IA_SOUND_VALUE)
#undef IA_SOUND_VALUE
};

inline constexpr int32_t kSoundsCount = static_cast<int32_t>(Sounds::DropEventBox) + 1;

// The value's name; empty for a number outside the enumeration.
std::string_view SoundName(Sounds sound);
// The value with this name, letter case ignored.
std::optional<Sounds> SoundFromName(std::string_view name);

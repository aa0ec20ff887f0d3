#pragma once
// A whole game as one line of text that a player carries to another machine: every key of the key
// list that the store holds and the rarity levels, as JSON with the format number, compressed with
// zlib, in base64, followed by the CRC-32 of the compressed bytes:  IASAVE:<base64>:<8 hex digits>
// Reading one checks everything before anything is used: a code is taken whole or refused whole.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/date_time.h"
#include "engine/store/prefs.h"

struct SaveCode {
  int32_t format = 0;
  engine::DateTime made;  // UTC
  std::map<std::string, engine::PrefValue, std::less<>> values;
  std::vector<int32_t> rarityLevels;  // one per tier
};

// What the confirmation shows of a code.
struct SaveCodeSummary {
  double coins = 0;
  int32_t highestTier = 1;  // as shown: the first tier is 1
  int32_t tanks = 0;
  int32_t level = 1;  // as shown
  std::string made;   // local, "2026-06-01 12:00:00"
};

struct ReadSaveCode {
  std::optional<SaveCode> code;
  std::string refusal;  // why the code was refused, as the player is told
};

namespace SaveCodes {
inline constexpr std::string_view kPrefix = "IASAVE:";
// The code as text, and its JSON once unpacked.
inline constexpr std::size_t kMostBytes = 1 << 20;
inline constexpr std::size_t kMostKeys = 4096;
inline constexpr std::size_t kLongestText = 64 * 1024;
}  // namespace SaveCodes

// The keys of the key list among `values`, each of its own kind, and the rarity levels.
SaveCode SaveCodeOf(const std::map<std::string, engine::PrefValue, std::less<>>& values,
                    std::vector<int32_t> rarityLevels, engine::DateTime made);
std::string EncodeSaveCode(const SaveCode& code);
// A JSON document packed as a code: compressed, in base64, with its checksum.
std::string PackSaveCodeText(std::string_view document);
// Blanks around the code (a copied line's end) are ignored.
ReadSaveCode DecodeSaveCode(std::string_view text);
SaveCodeSummary SummaryOf(const SaveCode& code);

#pragma once
// The saved rarity levels, "/rarityLevels.dat": one RarityLevelsData object in the .NET binary
// object serialisation format, member RarityLevelsArray an array of int32, one per tier.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace MinionsCollection {

struct RarityLevelsData {
  std::vector<int32_t> RarityLevelsArray;
};

std::string WriteRarityLevelsData(const RarityLevelsData& data);
// nullopt, with a one-line reason, for any stream that is not a RarityLevelsData object.
std::optional<RarityLevelsData> ReadRarityLevelsData(std::span<const uint8_t> bytes, std::string* error);

}  // namespace MinionsCollection

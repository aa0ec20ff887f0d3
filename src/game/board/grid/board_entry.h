#pragma once
// A piece on the board as the save keeps it: the tier it is or holds, and its cell.
#include <cstdint>

struct BoardEntry {
  int32_t tier = 0;
  int32_t cellIndex = 0;
  bool operator==(const BoardEntry&) const = default;
};

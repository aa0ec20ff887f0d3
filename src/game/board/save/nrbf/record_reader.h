#pragma once
// Reads a .NET binary object serialisation stream into an object graph. Only the records a plain
// object of primitives, lists and arrays needs are understood; anything else, and any stream that
// is cut short or inconsistent, is refused with a one-line reason.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "game/board/save/nrbf/object_graph.h"

namespace nrbf {

std::optional<ObjectGraph> ReadRecords(std::span<const uint8_t> bytes, std::string* error);

}  // namespace nrbf

// The subsystem a log line belongs to, read from the folder of the source file that wrote it, so a
// call site names no category and a player can ask for one subsystem's detail alone.
#pragma once

#include <span>
#include <string_view>

namespace engine {

// What "--log-level all=LEVEL" names: every category at once.
inline constexpr std::string_view kAllLogCategories = "all";

// The category of the lines written from `sourceFile` (a path as the compiler gives it): the longest
// row of the table that holds its path below src/ (or tests/, bench/); else its own folder's name.
std::string_view LogCategoryOf(std::string_view sourceFile);

// Every category of the table, each once, in the table's order.
std::span<const std::string_view> LogCategories();
bool IsLogCategory(std::string_view name);

}  // namespace engine

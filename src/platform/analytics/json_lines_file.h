#pragma once
// Appends records to a file of JSON lines, one complete line per write, so a reader never sees half
// a record and a crash loses at most the line being written. The file is moved aside at its cap,
// keeping two older copies (engine/rotating_file.h).
#include <filesystem>
#include <nlohmann/json.hpp>

namespace platform {

// Returns false when the file cannot be written. A run of the same failure is logged once, and
// the number of failed writes when the file is written again.
bool AppendJsonLine(const std::filesystem::path& file, const nlohmann::ordered_json& record);

}  // namespace platform

#pragma once
// Numbers as the simulator's CSV files write them: the same text on every machine and locale.
#include <cstdint>
#include <string>

void AppendCsvNumber(std::string& out, double value);  // up to 9 significant digits
void AppendCsvFixed(std::string& out, double value, int decimals);
void AppendCsvInt(std::string& out, int64_t value);

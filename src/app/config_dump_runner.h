#pragma once
#include "app/options.h"

// Starts the game without a window until its configuration is applied, prints the effective values
// as JSON and ends.
int RunConfigDump(const AppOptions& options);

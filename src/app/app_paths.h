#pragma once
#include "app/options.h"

// Resolves the data folder (the default when none was given), creates it and opens the log file there.
void PrepareDataFolder(AppOptions& options);

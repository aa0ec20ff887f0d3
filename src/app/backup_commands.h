#pragma once
// The command-line view of the store's rolling backups: list them, or put one back in place.
#include <cstdio>

#include "app/options.h"

// One line per backup, newest first, numbered from 1.
int RunListBackups(const AppOptions& options, std::FILE* out);
// Backs up the current store, then puts backup `number` (as listed) in its place.
int RunRestoreBackup(const AppOptions& options, int number, std::FILE* out, std::FILE* err);

#pragma once
// The command-line view of save codes: write the data folder's game as a code to a file, or put the
// game of a code file in its place. Run them while the game is closed.
#include <cstdio>
#include <string>

#include "app/options.h"

int RunExportSave(const AppOptions& options, const std::string& file, std::FILE* out, std::FILE* err);
// Refused codes change nothing; otherwise the current store is backed up first.
int RunImportSave(const AppOptions& options, const std::string& file, std::FILE* out, std::FILE* err);

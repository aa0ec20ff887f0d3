#pragma once
// `idle-armory --simulate PROFILE --days N --out DIR`: runs the balance simulator for the --config
// document and, with --compare, for a second one, writes each one's timeline.csv and milestones.csv
// (the second's in DIR/compare/), draws the plots into DIR and prints one JSON line per document.
#include <cstdio>

#include "app/options.h"

int RunSimulateCommand(const AppOptions& options, std::FILE* out, std::FILE* progress);

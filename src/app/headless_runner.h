#pragma once
#include "app/options.h"

// Runs the game without a window as fast as the machine allows; prints the summary line.
int RunHeadless(const AppOptions& options);

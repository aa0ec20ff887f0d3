/*
 * Gives callers one shared process runner, built on first use, unless a replacement has been set.
 */
#include "platform/process/process_runner.h"

#include "platform/process/posix_process_runner.h"

namespace platform {

namespace {
ProcessRunner* g_chosen = nullptr;
}

ProcessRunner& ProcessRunner::Current() {
  static PosixProcessRunner real;
  return g_chosen ? *g_chosen : real;
}

void ProcessRunner::Use(ProcessRunner* runner) { g_chosen = runner; }

}  // namespace platform

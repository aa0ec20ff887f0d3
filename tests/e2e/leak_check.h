#pragma once
// Leaks in the programs the window tests start. A sanitizer build looks for leaks at the program's
// end; what third-party libraries keep is suppressed by name (tests/lsan_suppressions.txt). The X11
// and GL libraries a window loads are unloaded before that check, so their frames have no name left
// to suppress: a leak counts as ours when a frame of its allocation lies in the game's own code.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/files.h"

namespace e2e {

// The exit code of a run whose only fault is a leak report (any other sanitizer fault exits so too).
inline constexpr int kLeakExit = 23;

// `env` with the sanitizer settings of a program a window test starts: leaks looked for, third-party
// ones suppressed.
inline std::vector<std::string> WithLeakCheck(std::vector<std::string> env) {
  const char* asan = std::getenv("ASAN_OPTIONS");
  const char* lsan = std::getenv("LSAN_OPTIONS");
  env.push_back(std::string("ASAN_OPTIONS=") + (asan ? std::string(asan) + ":" : "") +
                "detect_leaks=1:abort_on_error=0:exitcode=" + std::to_string(kLeakExit));
  env.push_back(std::string("LSAN_OPTIONS=") + (lsan ? std::string(lsan) + ":" : "") +
                "suppressions=" IA_SOURCE_DIR "/tests/lsan_suppressions.txt");
  return env;
}

// The leaks of a sanitizer report with a frame in the game's code, each as the report gives it.
inline std::vector<std::string> LeaksOfOurs(const std::string& report) {
  std::vector<std::string> ours;
  std::istringstream in(report);
  std::string line, block;
  auto close = [&] {
    if (block.find(IA_SOURCE_DIR "/src/") != std::string::npos ||
        block.find(std::string("(") + IA_PROGRAM + "+") != std::string::npos)
      ours.push_back(block);
    block.clear();
  };
  while (std::getline(in, line)) {
    const bool starts = line.starts_with("Direct leak of") || line.starts_with("Indirect leak of");
    if (starts || line.empty() || line.starts_with("SUMMARY:")) close();
    if (starts || !block.empty()) block += line + "\n";
  }
  close();
  return ours;
}

// A window run ended well: with 0, or with a leak report in `log` none of whose leaks is ours.
inline void ExpectCleanExit(int code, const std::filesystem::path& log) {
  if (code == kLeakExit) {
    const std::string report = engine::ReadFile(log).value_or("");
    const bool onlyLeaks = report.find("ERROR: LeakSanitizer: detected memory leaks") != std::string::npos &&
                           report.find("ERROR: AddressSanitizer") == std::string::npos &&
                           report.find("runtime error:") == std::string::npos;
    if (onlyLeaks) {
      const std::vector<std::string> ours = LeaksOfOurs(report);
      EXPECT_TRUE(ours.empty()) << "the game leaked:\n" << (ours.empty() ? "" : ours.front());
      return;
    }
  }
  EXPECT_EQ(code, 0);
}

}  // namespace e2e

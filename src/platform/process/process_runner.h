#pragma once
// Starts the player's own programs (a browser, a reminder timer, a folder query). Every program is
// started with an argument vector and never through a shell, so no text from a setting or a
// stored value can become a command.
#include <optional>
#include <string>
#include <vector>

namespace platform {

using Argv = std::vector<std::string>;

class ProcessRunner {
 public:
  virtual ~ProcessRunner() = default;

  // Starts the program and lets it run on; true when it was started.
  virtual bool Start(const Argv& argv) = 0;
  // Runs the program to its end (at most a few seconds); its exit code, or nullopt when it could
  // not run. `output` receives what it wrote to its standard output.
  virtual std::optional<int> Run(const Argv& argv, std::string* output = nullptr) = 0;
  // Whether a program of this name is on PATH.
  virtual bool Has(const std::string& program) const = 0;

  // The runner in use; the real one until a test chooses another.
  static ProcessRunner& Current();
  // Not owned; nullptr restores the real runner.
  static void Use(ProcessRunner* runner);
};

}  // namespace platform

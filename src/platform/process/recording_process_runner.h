#pragma once
// A runner for tests: records each argument vector and starts nothing. `Run` answers with the
// exit code and output the test set for that program.
#include <map>
#include <set>

#include "platform/process/process_runner.h"

namespace platform {

class RecordingProcessRunner : public ProcessRunner {
 public:
  struct Answer {
    int exitCode = 0;
    std::string output;
  };

  bool Start(const Argv& argv) override {
    started.push_back(argv);
    return !argv.empty() && Has(argv[0]);
  }
  std::optional<int> Run(const Argv& argv, std::string* output) override {
    ran.push_back(argv);
    if (argv.empty() || !Has(argv[0])) return std::nullopt;
    auto it = answers.find(argv[0]);
    if (it == answers.end()) return 0;
    if (output) *output = it->second.output;
    return it->second.exitCode;
  }
  bool Has(const std::string& program) const override { return !programs || programs->contains(program); }

  std::vector<Argv> started;
  std::vector<Argv> ran;
  std::map<std::string, Answer> answers;
  // The programs on this pretend PATH; unset: every program is there.
  std::optional<std::set<std::string>> programs;
};

}  // namespace platform

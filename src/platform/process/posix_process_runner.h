#pragma once
// Programs started with posix_spawnp; started ones are reaped as they end, so none is left a zombie.
#include <sys/types.h>

#include <vector>

#include "platform/process/process_runner.h"

namespace platform {

class PosixProcessRunner : public ProcessRunner {
 public:
  static constexpr int kRunSeconds = 5;

  ~PosixProcessRunner() override;
  bool Start(const Argv& argv) override;
  std::optional<int> Run(const Argv& argv, std::string* output) override;
  bool Has(const std::string& program) const override;

 private:
  void ReapEnded();
  std::vector<pid_t> started_;
};

}  // namespace platform

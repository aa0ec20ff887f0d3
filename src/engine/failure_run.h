#pragma once
// A failure that repeats (a probe that finds no network every few seconds) is logged once; when the
// run ends, with a success or with another failure, one line says how many times it happened.
#include <cstddef>
#include <string>

#include "engine/log.h"

namespace engine {

class FailureRun {
 public:
  explicit FailureRun(LogLevel level = LogLevel::Info) : level_(level) {}

  void Failed(const std::string& line);
  void Succeeded() { End(); }
  size_t count() const { return count_; }

 private:
  void End();

  LogLevel level_;
  std::string line_;
  size_t count_ = 0;
};

}  // namespace engine

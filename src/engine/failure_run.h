#pragma once
// A failure that repeats (a probe that finds no network every few seconds) is logged once; when the
// run ends, with a success or with another failure, one line says how many times it happened.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/log.h"
#include "engine/log_category.h"

namespace engine {

class FailureRun {
 public:
  // The lines carry the category of the code that keeps the run, not the engine's.
  explicit FailureRun(LogLevel level = LogLevel::Info, Log::Where where = __builtin_FILE())
      : level_(level), category_(LogCategoryOf(where)) {}

  void Failed(const std::string& line);
  void Succeeded() { End(); }
  size_t count() const { return count_; }

 private:
  void End();

  LogLevel level_;
  std::string_view category_;
  std::string line_;
  size_t count_ = 0;
};

}  // namespace engine

/*
 * Logs the first of several equal failure lines at once and counts the rest; End adds the total,
 * such as "(3 times in a row)".
 */
#include "engine/failure_run.h"

namespace engine {

void FailureRun::Failed(const std::string& line) {
  if (count_ > 0 && line == line_) {
    ++count_;
    return;
  }
  End();
  Log::Write(level_, LogCategory{category_}, line);
  line_ = line;
  count_ = 1;
}

void FailureRun::End() {
  if (count_ > 1)
    Log::Write(level_, LogCategory{category_}, line_ + " (" + std::to_string(count_) + " times in a row)");
  line_.clear();
  count_ = 0;
}

}  // namespace engine

#pragma once
// A virtual X display for the window tests: Xvfb picks a free display number itself and is ended
// with the test.
#include <gtest/gtest.h>

#include <string>

#include "e2e/child_process.h"

namespace e2e {

class XvfbDisplay {
 public:
  // Starts Xvfb with a screen of `width` x `height`; empty name() when it could not start.
  XvfbDisplay(const std::filesystem::path& log, int width, int height) {
    const std::string xvfb = FindProgram("Xvfb");
    if (xvfb.empty()) return;
    int fd = -1;
    // -displayfd 3: the child writes the number it chose to its descriptor 3, our pipe.
    if (!server_.Start({xvfb, "-displayfd", "3", "-screen", "0",
                        std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp", "-noreset"},
                       {}, log, &fd, 3))
      return;
    std::string number;
    pollfd p{fd, POLLIN, 0};
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (std::chrono::steady_clock::now() < until && number.find('\n') == std::string::npos) {
      if (poll(&p, 1, 200) <= 0) continue;
      char buf[32];
      const ssize_t n = read(fd, buf, sizeof buf);
      if (n <= 0) break;
      number.append(buf, static_cast<size_t>(n));
    }
    close(fd);
    if (number.find('\n') == std::string::npos) return;
    name_ = ":" + number.substr(0, number.find('\n'));
  }
  const std::string& name() const { return name_; }

 private:
  ChildProcess server_;
  std::string name_;
};

}  // namespace e2e

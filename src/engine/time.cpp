#include "engine/time.h"

#include <algorithm>

namespace engine {

void Time::BeginFrame(double realDelta) {
  realDelta = std::max(0.0, realDelta);
  unscaledDelta_ = static_cast<float>(realDelta);
  const double scaled = std::min(realDelta, static_cast<double>(maximumDeltaTime)) * scale_;
  delta_ = static_cast<float>(scaled);
  time_ += scaled;  // summed in double so long runs keep exact seconds
  realtime_ += realDelta;
  ++frames_;
}

void Time::Reset() {
  delta_ = unscaledDelta_ = 0;
  scale_ = 1;
  time_ = realtime_ = 0;
  frames_ = 0;
}

}  // namespace engine

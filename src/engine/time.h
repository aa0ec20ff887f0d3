#pragma once
// Frame time. The time scale is shared by the whole game and may be 0 (everything on game time stops).

namespace engine {

// A running sum that carries its rounding error along (Neumaier), so a day of 1/40 s frames adds up
// to exactly 86400 s.
class RunningSeconds {
 public:
  void Add(double seconds);
  double value() const { return sum_ + error_; }

 private:
  double sum_ = 0, error_ = 0;
};

class Time {
 public:
  static constexpr float maximumDeltaTime = 1.f / 3.f;

  static float deltaTime() { return delta_; }
  static float unscaledDeltaTime() { return unscaledDelta_; }
  static float timeScale() { return scale_; }
  static void SetTimeScale(float scale) { scale_ = scale < 0 ? 0 : scale; }
  // Scaled seconds since the scene loaded.
  static double time() { return time_.value(); }
  static double timeSinceLevelLoad() { return time_.value(); }
  // Unscaled seconds since the engine started.
  static double realtimeSinceStartup() { return realtime_.value(); }
  static int frameCount() { return frames_; }

  // Engine side.
  static void BeginFrame(double realDelta);
  static void ResetForScene() { time_ = {}; }
  static void Reset();

 private:
  static inline float delta_ = 0, unscaledDelta_ = 0, scale_ = 1;
  static inline RunningSeconds time_, realtime_;
  static inline int frames_ = 0;
};

}  // namespace engine

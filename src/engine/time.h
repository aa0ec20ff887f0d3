#pragma once
// Frame time. The time scale is shared by the whole game and may be 0 (everything on game time stops).

namespace engine {

class Time {
 public:
  static constexpr float maximumDeltaTime = 1.f / 3.f;

  static float deltaTime() { return delta_; }
  static float unscaledDeltaTime() { return unscaledDelta_; }
  static float timeScale() { return scale_; }
  static void SetTimeScale(float scale) { scale_ = scale < 0 ? 0 : scale; }
  // Scaled seconds since the scene loaded.
  static double time() { return time_; }
  static double timeSinceLevelLoad() { return time_; }
  // Unscaled seconds since the engine started.
  static double realtimeSinceStartup() { return realtime_; }
  static double unscaledTime() { return realtime_; }
  static int frameCount() { return frames_; }

  // Engine side.
  static void BeginFrame(double realDelta);
  static void ResetForScene() { time_ = 0; }
  static void Reset();

 private:
  static inline float delta_ = 0, unscaledDelta_ = 0, scale_ = 1;
  static inline double time_ = 0, realtime_ = 0;
  static inline int frames_ = 0;
};

}  // namespace engine

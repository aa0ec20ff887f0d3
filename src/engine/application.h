#pragma once
// What the game may ask of the device and the running program.
#include <cmath>
#include <string>

namespace engine {

class Screen {
 public:
  static inline int width = 720;
  static inline int height = 1280;
  static inline float dpi = 320;
  static inline bool neverSleep = false;
  // Whether the game asks for the whole screen; the window follows, a headless run keeps it unused.
  static inline bool fullScreen = false;
  static float DiagonalInches() { return dpi > 0 ? std::hypot(float(width), float(height)) / dpi : 0; }
};

class Application {
 public:
  static inline int targetFrameRate = 40;
  static inline std::string version = "1.0.0";
  static inline bool quitRequested = false;
  static void Quit() { quitRequested = true; }
};

}  // namespace engine
#include <cmath>

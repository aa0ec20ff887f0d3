// Screenshots as PNG files, written with cairo.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "desktop/letterbox.h"

namespace desktop {

// Writes opaque pixels in SDL_PIXELFORMAT_ARGB8888 (rows of `pitch` bytes) as an RGB PNG, through a
// temporary file so a reader never sees half a picture.
bool WritePng(const std::filesystem::path& file, const uint32_t* pixels, int width, int height, int pitch);
// Reads the canvas area of what the renderer has drawn and writes it as PNG.
bool WriteCanvasPng(SDL_Renderer* renderer, const Letterbox& box, const std::filesystem::path& file);
// The screen of the running window as PNG (what the engine's screen capture calls); false
// without a window.
bool CaptureScreenshot(const std::filesystem::path& file);
// "screenshot-<local time>.png" in the data folder, for the F12 key.
std::filesystem::path ScreenshotFileName();

}  // namespace desktop

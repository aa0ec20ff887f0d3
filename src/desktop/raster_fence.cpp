/*
 * Makes the drawing thread wait for GL at intervals, counted in changes of texture. For decides
 * once whether waiting is wanted and stores the wait as a function; each test that fails gives a
 * fence without one. After that BeginFrame restarts the count and BeforeDraw has to precede every
 * draw, or changes go uncounted.
 */
#include "desktop/raster_fence.h"

#include <SDL_opengl.h>

#include <string_view>

namespace desktop {

namespace {

bool DrawsWithGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
  const std::string_view name = info.name;
  return name == "opengl" || name == "opengles2";
}

// Mesa names its software rasterisers in GL_RENDERER ("llvmpipe (LLVM 15.0.6, 256 bits)").
bool SoftwareRasteriser(std::string_view glRenderer) {
  for (const std::string_view soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
    if (glRenderer.find(soft) != std::string_view::npos) return true;
  return false;
}

}  // namespace

RasterFence RasterFence::For(SDL_Renderer* renderer) {
  if (!renderer || !DrawsWithGl(renderer)) return RasterFence();
  using GetString = const GLubyte*(APIENTRY*)(GLenum);
  using Finish = void(APIENTRY*)();
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  auto finish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"));
  if (!getString || !finish) return RasterFence();
  const auto* glRenderer = reinterpret_cast<const char*>(getString(GL_RENDERER));
  if (!glRenderer || !SoftwareRasteriser(glRenderer)) return RasterFence();
  return RasterFence([renderer, finish] {
    SDL_RenderFlush(renderer);  // hand SDL's queued draws to GL first
    finish();
  });
}

void RasterFence::BeginFrame() {
  last_ = nullptr;
  changes_ = 0;
}

void RasterFence::BeforeDraw(SDL_Texture* texture) {
  if (texture == last_) return;
  last_ = texture;
  // Changes are counted even when there is no wait function. Changes 1 to 31 pass, the 32nd waits
  // before its own draw, and the next wait comes at the 64th.
  if (++changes_ % kChangesPerWait != 0 || !wait_) return;
  wait_();
  ++waitCount_;
}

}  // namespace desktop

/*
 * Feeds textures to a fence and counts how often it waits. BeginFrame opens a frame, BeforeDraw
 * reports the texture of the coming draw, and a wait falls due after each kChangesPerWait changes
 * of texture within that frame.
 */
#include "desktop/raster_fence.h"

#include <gtest/gtest.h>

#include <vector>

#include "desktop/surface_target.h"

namespace desktop {
namespace {

// Stand-ins for textures: only their addresses count.
SDL_Texture* Texture(int n) { return reinterpret_cast<SDL_Texture*>(static_cast<uintptr_t>(0x1000 + 16 * n)); }

TEST(RasterFence, WaitsEveryFewDozenChangesOfTextureInAFrame) {
  int waits = 0;
  RasterFence fence([&waits] { ++waits; });
  constexpr int kEvery = RasterFence::kChangesPerWait;
  fence.BeginFrame();
  // The first draw of a frame counts as a change too, so these distinct textures stop one short of
  // a wait.
  for (int i = 0; i < kEvery - 1; ++i) fence.BeforeDraw(Texture(i));
  EXPECT_EQ(waits, 0);
  fence.BeforeDraw(Texture(kEvery - 1));
  EXPECT_EQ(waits, 1);
  for (int i = 0; i < 3 * kEvery; ++i) fence.BeforeDraw(Texture(kEvery - 1));
  EXPECT_EQ(waits, 1) << "draws with the texture already in use change nothing";
  // Textures 0 and 1 alternate, so each draw is a change: 2 * kEvery of them add two waits to the
  // first.
  for (int i = 0; i < 2 * kEvery; ++i) fence.BeforeDraw(Texture(i % 2));
  EXPECT_EQ(waits, 3);
  EXPECT_EQ(fence.waitCount(), 3);
}

TEST(RasterFence, EachFrameCountsItsOwnChanges) {
  int waits = 0;
  RasterFence fence([&waits] { ++waits; });
  for (int frame = 0; frame < 10; ++frame) {
    fence.BeginFrame();
    for (int i = 0; i < RasterFence::kChangesPerWait - 1; ++i) fence.BeforeDraw(Texture(i));
  }
  EXPECT_EQ(waits, 0);
}

TEST(RasterFence, SoftwareRenderersOtherThanGlNeverWait) {
  SurfaceTarget target(16, 16);
  RasterFence fence = RasterFence::For(target.renderer());
  EXPECT_FALSE(fence.waits());
  fence.BeginFrame();
  for (int i = 0; i < 4 * RasterFence::kChangesPerWait; ++i) fence.BeforeDraw(Texture(i));
  EXPECT_EQ(fence.waitCount(), 0);
}

}  // namespace
}  // namespace desktop

/*
 * Draws art and the running game scene into memory surfaces and judges the pixels. One test
 * renders named art on its own; the other draws the scene before and after an effect starts and
 * compares the two pictures, so both draws use the same size and letterbox.
 */
#include <gtest/gtest.h>

#include <string>

#include "desktop/art/art_library.h"
#include "desktop/font_set.h"
#include "desktop/letterbox.h"
#include "desktop/scene_renderer.h"
#include "desktop/surface_target.h"
#include "game/boosters/timed_boosts/disco_bomb_manager.h"
#include "support/game_fixture.h"

namespace desktop {
namespace {

class LongGameRendering : public GameFixture {
 protected:
  void SetUp() override {
    std::string error;
    fonts = FontSet::Open(&error);
    ASSERT_TRUE(fonts) << error;
  }
  // Pixels whose colour differs between two pictures of the same size.
  static int Changed(const SurfaceTarget& a, const SurfaceTarget& b) {
    // Only every second column and row is sampled, so the count is about a quarter of the
    // differing area.
    int changed = 0;
    for (int y = 0; y < a.height(); y += 2)
      for (int x = 0; x < a.width(); x += 2)
        if (!b.Near(x, y, a.At(x, y), 24)) ++changed;
    return changed;
  }
  std::unique_ptr<FontSet> fonts;
};

TEST_F(LongGameRendering, TheNewArtIsDrawnNotAPlaceholder) {
  for (const char* name : {"tank", "icon_disco", "disco_ray"}) {
    ASSERT_TRUE(ArtLibrary::Known(name)) << name;
    const Bitmap art = ArtLibrary::Render(name, 64, 64);
    int opaque = 0;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) opaque += (art.At(x, y) >> 24) > 0 ? 1 : 0;
    EXPECT_GT(opaque, 64 * 64 / 10) << name;
  }
}

TEST_F(LongGameRendering, TheDiscoRaysColourTheBoard) {
  StartGame();
  Frames(40);
  SurfaceTarget before(360, 640), during(360, 640);
  // SDL textures belong to the renderer that made them, so each surface gets its own
  // SceneRenderer.
  SceneRenderer plain(before.renderer(), *fonts);
  plain.Draw(scene(), Letterbox(360, 640), 0);
  GameEvents::DiscoBomb::DiscoBombManager::Instance()->StartEffect();
  Frames(10);
  SceneRenderer lit(during.renderer(), *fonts);
  lit.Draw(scene(), Letterbox(360, 640), 0);
  EXPECT_GE(lit.lastFrame().images, plain.lastFrame().images + 2) << "both rays are drawn";
  // 360 x 640 / 4 is 57,600 samples; more than a twentieth of them, 2,880, must differ.
  EXPECT_GT(Changed(before, during), 360 * 640 / 4 / 20) << "the rays cover a good part of the board";
}

}  // namespace
}  // namespace desktop

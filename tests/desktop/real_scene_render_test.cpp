/*
 * Runs the game's own scene for some frames, then checks it from two sides: that the art library
 * knows each sprite name found in the object tree, and that drawing fills the screen once without
 * painting sprites again for an unchanged scene.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "desktop/art/art_library.h"
#include "desktop/drawn_scene.h"
#include "desktop/scene_renderer.h"
#include "engine/game_object.h"
#include "support/game_fixture.h"

namespace desktop {
namespace {

using engine::GameObject;
using engine::Image;

// The real scene, as the game builds it.
class RealSceneRendering : public GameFixture {};

// Walks the tree depth first without asking whether objects are active, so art for panels that are
// still hidden is checked as well. The set drops repeated names.
void CollectSprites(const GameObject& o, std::set<std::string>& out) {
  for (const auto& c : o.components())
    if (auto* image = dynamic_cast<const Image*>(c.get()); image && !image->sprite.empty()) out.insert(image->sprite);
  for (int i = 0; i < o.childCount(); ++i) CollectSprites(*o.GetChild(i), out);
}

TEST_F(RealSceneRendering, EverySpriteTheSceneNamesHasArt) {
  StartGame();
  Frames(3);
  std::set<std::string> sprites;
  for (const auto& root : scene().roots()) CollectSprites(*root, sprites);
  // Templates hang under a root of their own, which may be null.
  if (scene().templateRoot()) CollectSprites(*scene().templateRoot(), sprites);
  ASSERT_FALSE(sprites.empty());
  for (const std::string& name : sprites) EXPECT_TRUE(ArtLibrary::Known(name)) << name;
}

TEST_F(RealSceneRendering, DrawsTheBoardAndThenOnlyWhatChanged) {
  StartGame();
  Frames(40);
  SurfaceTarget target(360, 640);
  auto fonts = OpenFonts();
  SceneRenderer renderer(target.renderer(), *fonts);
  renderer.Draw(scene(), Letterbox(360, 640), 0);
  EXPECT_GT(renderer.lastFrame().images, 10);
  EXPECT_GT(renderer.lastFrame().texts, 2);
  std::set<uint32_t> colours;
  for (int y = 0; y < 640; y += 4)
    for (int x = 0; x < 360; x += 4) {
      const Rgba p = target.At(x, y);
      // Keeps the top four bits of each channel, so near shades count as one: (255, 128, 0)
      // becomes 0xF80.
      colours.insert(static_cast<uint32_t>(p.r / 16 << 8 | p.g / 16 << 4 | p.b / 16));
    }
  EXPECT_GT(colours.size(), 20u) << "the screen looks blank";
  const size_t paints = renderer.sprites().paintCount();
  // No game frame runs between the draws, so a rise in paintCount would mean the sprite cache
  // missed.
  renderer.Draw(scene(), Letterbox(360, 640), 0.025);
  EXPECT_EQ(renderer.sprites().paintCount(), paints);
}

}  // namespace
}  // namespace desktop

/*
 * Builds small scenes on a 720 x 1280 canvas, draws them into a memory surface and compares single
 * pixels, ink bounds or cache counters with values worked out by hand. Most scenes are set up in a
 * lambda passed to Drawn, drawn once and then probed in canvas units, where y points up, or in
 * surface pixels, where y points down. The SpriteCache tests drive the cache directly: BeginFrame
 * sets the time and the painting budget, and Get then returns or paints textures under those
 * limits.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "desktop/drawn_scene.h"
#include "desktop/scene_renderer.h"
#include "engine/game_object.h"

namespace desktop {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;

constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};

TEST(SceneRenderer, DrawsAnImageAtItsRectangleWithTheCanvasYUp) {
  Drawn d([](engine::Scene& s) { Paint(Box(s, "Red", 100, 100, 200, 100), Color{1, 0, 0, 1}); });
  const SurfaceTarget& t = d.Draw();
  // Half scale: canvas x 100..300 -> pixels 50..150; canvas y 100..200 -> rows 540..590 from the top.
  EXPECT_TRUE(t.Near(100, 565, kRed));
  EXPECT_TRUE(t.Near(52, 542, kRed));
  EXPECT_TRUE(t.Near(147, 588, kRed));
  // The first four points lie four pixels outside each edge. The last, (100, 75), is the middle of
  // where the box would land if y were not flipped: rows 50..100.
  for (auto [x, y] : {std::pair{46, 565}, {154, 565}, {100, 536}, {100, 594}, {100, 75}})
    EXPECT_TRUE(t.Near(x, y, kBlack)) << x << "," << y;
}

TEST(SceneRenderer, AppliesColourAlphaAndCanvasGroups) {
  struct Case {
    float imageAlpha, groupAlpha;
    int red;
  };
  // The two alphas multiply over a black background: 0.5 x 0.5 x 255 is about 64. A group alpha of
  // 0 hides its children completely.
  for (const Case c : {Case{1, 1, 255}, Case{0.5f, 1, 128}, Case{1, 0.5f, 128}, Case{0.5f, 0.5f, 64}, Case{1, 0, 0}}) {
    Drawn d([c](engine::Scene& s) {
      GameObject* group = Box(s, "Group", 0, 0, 720, 1280);
      group->AddComponent<engine::CanvasGroup>()->alpha = c.groupAlpha;
      Paint(Box(s, "Red", 100, 100, 200, 200, group), Color{1, 0, 0, c.imageAlpha});
    });
    d.Draw();
    EXPECT_TRUE(d.NearAtCanvas(200, 200, Rgba{c.red, 0, 0, 255}, 6))
        << c.imageAlpha << " x " << c.groupAlpha << " gave " << d.AtCanvas(200, 200).r;
  }
}

TEST(SceneRenderer, DrawsInTreeOrderWithLaterSiblingsOnTop) {
  constexpr Rgba kGreen{0, 255, 0, 255};
  Drawn d([](engine::Scene& s) {
    GameObject* root = Box(s, "Root", 0, 0, 720, 1280);
    GameObject* red = Box(s, "Red", 100, 100, 200, 200, root);
    Paint(red, Color{1, 0, 0, 1});
    Paint(Box(s, "GreenAboveItsParent", 10, 10, 30, 30, red), Color{0, 1, 0, 1});
    // Child positions count from the parent's corner, so this box covers 220..250 on the canvas.
    // It lies inside both its red parent and the later blue box at 200..400, and (235, 235) must
    // come out blue: a whole subtree is drawn before the next sibling.
    Paint(Box(s, "GreenUnderTheNextSibling", 120, 120, 30, 30, red), Color{0, 1, 0, 1});
    Paint(Box(s, "Blue", 200, 200, 200, 200, root), Color{0, 0, 1, 1});
  });
  d.Draw();
  EXPECT_TRUE(d.NearAtCanvas(150, 150, kRed));
  EXPECT_TRUE(d.NearAtCanvas(125, 125, kGreen));
  EXPECT_TRUE(d.NearAtCanvas(250, 250, kBlue));
  EXPECT_TRUE(d.NearAtCanvas(235, 235, kBlue));
  EXPECT_TRUE(d.NearAtCanvas(350, 350, kBlue));
}

TEST(SceneRenderer, SkipsInactiveObjectsAndDisabledImages) {
  Drawn d([](engine::Scene& s) {
    GameObject* hidden = Box(s, "Hidden", 0, 0, 300, 300);
    Paint(hidden, Color{1, 0, 0, 1});
    Paint(Box(s, "UnderHidden", 10, 10, 100, 100, hidden), Color{0, 0, 1, 1});
    // The child stays active itself; it must vanish because its parent is inactive.
    hidden->SetActive(false);
    // Here the object stays active and just its Image is switched off, the other way a picture can
    // be hidden.
    Paint(Box(s, "Disabled", 400, 400, 100, 100), Color{1, 0, 0, 1})->SetEnabled(false);
  });
  d.Draw();
  EXPECT_TRUE(d.NearAtCanvas(150, 150, kBlack));
  EXPECT_TRUE(d.NearAtCanvas(50, 50, kBlack));
  EXPECT_TRUE(d.NearAtCanvas(450, 450, kBlack));
}

// One fill setting together with the points that tell it apart from the others. Points near a fill
// boundary would be blended, so they are kept well away from it.
struct FillCase {
  const char* name;
  Image::FillMethod method;
  float amount;
  bool clockwise;
  // Canvas points of a 400 x 400 image at (160, 440) and whether each is painted.
  std::vector<std::pair<engine::Vec2, bool>> points;
};

// Bars fill from the left or from the bottom. Pies start at the top and sweep in the given
// direction, so a clockwise quarter covers the top right and three quarters leave just the top
// left empty.
TEST(SceneRenderer, FillsBarsAndPies) {
  using M = Image::FillMethod;
  // The image spans 160..560 across and 440..840 up, centred on (360, 640). Each point lies 140
  // units to the side of and 140 above or below that centre, one in each quadrant.
  const engine::Vec2 topLeft{220, 780}, topRight{500, 780}, bottomLeft{220, 500}, bottomRight{500, 500};
  const std::vector<FillCase> cases = {
      {"horizontal half",
       M::Horizontal,
       0.5f,
       true,
       {{topLeft, true}, {bottomLeft, true}, {topRight, false}, {bottomRight, false}}},
      {"vertical half",
       M::Vertical,
       0.5f,
       true,
       {{bottomLeft, true}, {bottomRight, true}, {topLeft, false}, {topRight, false}}},
      {"radial quarter",
       M::Radial360,
       0.25f,
       true,
       {{topRight, true}, {bottomRight, false}, {bottomLeft, false}, {topLeft, false}}},
      {"radial three quarters",
       M::Radial360,
       0.75f,
       true,
       {{topRight, true}, {bottomRight, true}, {bottomLeft, true}, {topLeft, false}}},
      {"radial quarter anticlockwise",
       M::Radial360,
       0.25f,
       false,
       {{topLeft, true}, {topRight, false}, {bottomRight, false}}},
      {"empty", M::Horizontal, 0, true, {{topLeft, false}, {bottomRight, false}}},
      {"full radial",
       M::Radial360,
       1,
       true,
       {{topLeft, true}, {topRight, true}, {bottomLeft, true}, {bottomRight, true}}},
  };
  for (const FillCase& c : cases) {
    Drawn d([&c](engine::Scene& s) {
      Image* image = Paint(Box(s, "Bar", 160, 440, 400, 400), Color{1, 0, 0, 1});
      image->fillMethod = c.method;
      image->fillAmount = c.amount;
      image->fillClockwise = c.clockwise;
    });
    d.Draw();
    for (const auto& [p, painted] : c.points)
      EXPECT_TRUE(d.NearAtCanvas(p.x, p.y, painted ? kRed : kBlack)) << c.name << " at " << p.x << "," << p.y;
  }
}

TEST(SceneRenderer, RotatesAndScalesAboutThePivot) {
  Drawn d([](engine::Scene& s) {
    GameObject* bar = s.CreateObject("Bar");
    bar->transform().sizeDelta = {300, 20};  // centred on the canvas
    // The turned bar covers 350..370 across and 490..790 up. Before the turn it would have reached
    // from 210 to 510 across, so (480, 640) shows whether the rotation was applied.
    bar->transform().localRotation = 90;
    Paint(bar, Color{1, 0, 0, 1});
    GameObject* grown = Box(s, "Grown", 50, 1000, 50, 50);
    // With the pivot in the middle, anchoredPosition has to name the centre, (75, 1025), to keep
    // the box at 50..100 across. Doubling then spreads it evenly to 25..125 across and 975..1075
    // up; scaling from a corner would miss one of the probes.
    grown->transform().pivot = {0.5f, 0.5f};
    grown->transform().anchoredPosition = {75, 1025};
    grown->transform().localScale = {2, 2};
    Paint(grown, Color{0, 0, 1, 1});
  });
  d.Draw();
  EXPECT_TRUE(d.NearAtCanvas(360, 760, kRed));  // the bar now stands upright
  EXPECT_TRUE(d.NearAtCanvas(360, 520, kRed));
  EXPECT_TRUE(d.NearAtCanvas(480, 640, kBlack));
  EXPECT_TRUE(d.NearAtCanvas(30, 1005, kBlue));  // 100 x 100 about the centre (75, 1025)
  EXPECT_TRUE(d.NearAtCanvas(120, 1070, kBlue));
  EXPECT_TRUE(d.NearAtCanvas(135, 1025, kBlack));
}

TEST(SceneRenderer, ClipsChildrenToARectMask) {
  Drawn d([](engine::Scene& s) {
    GameObject* viewport = Box(s, "Viewport", 100, 100, 200, 200);
    viewport->AddComponent<engine::RectMask>();
    // Placed from the viewport's corner, the content covers 0..600 on both axes, while the mask is
    // 100..300. The points at 90 and 320 would be red without clipping.
    Paint(Box(s, "Content", -100, -100, 600, 600, viewport), Color{1, 0, 0, 1});
    Paint(Box(s, "Outside", 400, 100, 100, 100), Color{0, 0, 1, 1});
  });
  d.Draw();
  EXPECT_TRUE(d.NearAtCanvas(200, 200, kRed));
  EXPECT_TRUE(d.NearAtCanvas(90, 200, kBlack));
  EXPECT_TRUE(d.NearAtCanvas(200, 320, kBlack));
  EXPECT_TRUE(d.NearAtCanvas(450, 150, kBlue));  // a sibling of the mask is not clipped
}

TEST(SceneRenderer, LetterboxesTheCanvasInAWideWindow) {
  // The box runs from -200 to 920, past both sides of the canvas. At 3.2 units a pixel it would
  // cover columns 25..375, so columns 80 and 320 stay black only if drawing is clipped to the
  // letterbox.
  Drawn d([](engine::Scene& s) { Paint(Box(s, "Beyond", -200, 0, 1120, 1280), Color{1, 1, 1, 1}); }, 400, 400);
  const SurfaceTarget& t = d.Draw();
  // 400 x 400 holds a canvas of 225 x 400 centred: bars of 87.5 pixels on each side stay black.
  EXPECT_TRUE(t.Near(200, 200, Rgba{255, 255, 255, 255}));
  EXPECT_TRUE(t.Near(95, 200, Rgba{255, 255, 255, 255}));
  EXPECT_TRUE(t.Near(80, 200, kBlack));
  EXPECT_TRUE(t.Near(320, 200, kBlack));
}

// The bounds of the pixels that are not black.
struct Ink {
  // The bounds start inverted, so the first pixel found sets all four. With no ink they stay
  // inverted and count is 0, which callers must check before they trust the bounds.
  int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1, count = 0;
};
Ink InkOf(const SurfaceTarget& t) {
  Ink ink;
  for (int y = 0; y < t.height(); ++y)
    for (int x = 0; x < t.width(); ++x) {
      const Rgba p = t.At(x, y);
      // Faint edges of anti-aliased glyphs are left out: grey 19 sums to 57 and is skipped, grey
      // 20 reaches 60 and counts.
      if (p.r + p.g + p.b < 60) continue;
      ++ink.count;
      ink.minX = std::min(ink.minX, x), ink.maxX = std::max(ink.maxX, x);
      ink.minY = std::min(ink.minY, y), ink.maxY = std::max(ink.maxY, y);
    }
  return ink;
}

TEST(SceneRenderer, TextStaysInsideItsRectangle) {
  struct Case {
    const char* text;
    int fontSize;
    float w, h;
  };
  // The cases cover text that fits as it is, text that needs wrapping, text that must shrink, one
  // word with no place to break and an explicit line break.
  const Case cases[] = {
      {"Hello", 40, 400, 60},
      {"A LONG SENTENCE THAT NEEDS SEVERAL LINES TO FIT", 40, 300, 200},
      {"SHRINKS TO FIT A SMALL BOX", 60, 200, 50},
      {"Unbreakablewords", 40, 160, 80},
      {"two\nlines", 40, 300, 120},
  };
  for (const Case& c : cases) {
    Drawn d([&c](engine::Scene& s) {
      GameObject* o = Box(s, "Label", 200, 600, c.w, c.h);
      auto* text = o->AddComponent<engine::Text>();
      text->text = c.text;
      text->fontSize = c.fontSize;
    });
    const Ink ink = InkOf(d.Draw());
    // Must come first: without ink the inverted bounds would satisfy all four checks below, and an
    // undrawn label would pass.
    ASSERT_GT(ink.count, 20) << c.text;
    // The box in pixels at half scale, one pixel of slack for anti-aliasing.
    const float left = 100, right = 100 + c.w / 2, top = (1280 - 600 - c.h) / 2, bottom = (1280 - 600) / 2.f;
    EXPECT_GE(ink.minX, left - 1) << c.text;
    EXPECT_LE(ink.maxX, right + 1) << c.text;
    EXPECT_GE(ink.minY, top - 1) << c.text;
    EXPECT_LE(ink.maxY, bottom + 1) << c.text;
  }
}

// At size 60 the word is far smaller than its box of 300 x 200 pixels, so ink close to an edge can
// come only from the alignment.
TEST(SceneRenderer, AlignsTextWithinItsBox) {
  using A = engine::Text::Alignment;
  struct Case {
    A alignment;
    bool left, right, top, bottom;  // which box edges the ink hugs
  };
  const Case cases[] = {{A::UpperLeft, true, false, true, false},
                        {A::MiddleCenter, false, false, false, false},
                        {A::LowerRight, false, true, false, true}};
  for (const Case& c : cases) {
    Drawn d([&c](engine::Scene& s) {
      auto* text = Box(s, "Label", 100, 400, 600, 400)->AddComponent<engine::Text>();
      text->text = "Ok";
      text->fontSize = 60;
      text->alignment = c.alignment;
    });
    const Ink ink = InkOf(d.Draw());
    // The box is pixels 50..350 across and 240..440 down at half scale.
    const int slack = 12;
    // Comparing for equality tests both directions: the ink must hug the edges marked true and
    // keep more than the slack away from the others. Centred text has to stay clear of all four.
    EXPECT_EQ(ink.minX < 50 + slack, c.left) << static_cast<int>(c.alignment);
    EXPECT_EQ(ink.maxX > 350 - slack, c.right) << static_cast<int>(c.alignment);
    EXPECT_EQ(ink.minY < 240 + slack, c.top) << static_cast<int>(c.alignment);
    EXPECT_EQ(ink.maxY > 440 - slack, c.bottom) << static_cast<int>(c.alignment);
  }
}

TEST(SceneRenderer, ColourSpansAreDrawnInTheirColours) {
  Drawn d([](engine::Scene& s) {
    GameObject* o = Box(s, "Label", 0, 600, 720, 100);
    auto* text = o->AddComponent<engine::Text>();
    // The markup must be consumed and not drawn: the span's blue applies up to the closing tag,
    // and the rest falls back to the label's own colour.
    text->text = "<color=#0000ff>BLUEBLUEBLUE</color> WHITEWHITE";
    text->fontSize = 60;
    text->alignment = engine::Text::Alignment::MiddleLeft;
  });
  const SurfaceTarget& t = d.Draw();
  int blue = 0, white = 0;
  for (int y = 0; y < t.height(); ++y)
    for (int x = 0; x < t.width(); ++x) {
      const Rgba p = t.At(x, y);
      // The limits are strict so that blended glyph edges and the black background count for
      // neither colour.
      if (p.b > 200 && p.r < 40 && p.g < 40) ++blue;
      if (p.r > 200 && p.g > 200 && p.b > 200) ++white;
    }
  EXPECT_GT(blue, 100);
  EXPECT_GT(white, 100);
}

// Painting sprites and rendering text are the costly steps, so their counters must stand still
// while the scene does, even as the time passed to Draw moves on.
TEST(SceneRenderer, AnUnchangedSceneRendersNothingNewOnLaterFrames) {
  Drawn d([](engine::Scene& s) {
    Paint(Box(s, "Panel", 100, 100, 300, 200), Color::White())->sprite = "panel";
    Paint(Box(s, "Weapon", 100, 400, 128, 128), Color::White())->sprite = "weapon_42";
    Box(s, "Label", 100, 700, 400, 80)->AddComponent<engine::Text>()->text = "Coins 1,234";
  });
  d.Draw(0);
  const size_t paints = d.renderer().sprites().paintCount();
  const size_t texts = d.renderer().texts().renderCount();
  // Exact counts for the first draw: one paint for each of the two sprites and one rendering for
  // the label. Later draws are measured against them.
  EXPECT_EQ(paints, 2u);
  EXPECT_EQ(texts, 1u);
  for (int frame = 1; frame <= 10; ++frame) d.Draw(frame * 0.025);
  EXPECT_EQ(d.renderer().sprites().paintCount(), paints);
  EXPECT_EQ(d.renderer().texts().renderCount(), texts);
}

// The weapon pointer is set while the scene is built and stays usable because Drawn keeps the
// scene alive for the whole test.
TEST(SceneRenderer, AScaleTweenReusesTheArtItHas) {
  GameObject* weapon = nullptr;
  Drawn d([&weapon](engine::Scene& s) {
    weapon = Box(s, "Weapon", 200, 400, 128, 128);
    Paint(weapon, Color::White())->sprite = "weapon_3";
  });
  d.Draw(0);
  for (int i = 0; i <= 20; ++i) {
    const float scale = 1 + 0.2f * static_cast<float>(i) / 20;  // a punch up to 1.2
    // At half scale the weapon grows from 64 to 76.8 pixels. Bucket would round that up to 80, yet
    // no second paint may happen: the existing texture is stretched during the tween.
    weapon->transform().localScale = {scale, scale};
    d.Draw(i * 0.025);
  }
  EXPECT_EQ(d.renderer().sprites().paintCount(), 1u);
}

TEST(SpriteCache, BucketsRoundUpToSixteensAndBigArtToItsSize) {
  // Small sizes go up to the next multiple of 16, so 16.2 gives 32 and 129 gives 144. Above 512
  // the size is just rounded up to a whole pixel, 513.5 to 514, and 4096 is the upper limit.
  const std::pair<float, int> cases[] = {{1, 16},    {16, 16},   {16.2f, 32},   {100, 112},  {128, 128},
                                         {129, 144}, {500, 512}, {513.5f, 514}, {5000, 4096}};
  for (auto [pixels, bucket] : cases) EXPECT_EQ(SpriteCache::Bucket(pixels), bucket) << pixels;
}

TEST(SpriteCache, FreesTexturesThatAreNoLongerDrawn) {
  SurfaceTarget target(64, 64);
  SpriteCache cache(target.renderer());
  // The first argument is the time and the second the painting budget of the frame; -1 sets no
  // limit and 0 forbids painting.
  cache.BeginFrame(0, -1);
  ASSERT_NE(cache.Get("coin", 64, 64), nullptr);
  ASSERT_NE(cache.Get("crate", 64, 64), nullptr);
  cache.BeginFrame(20, -1);
  ASSERT_NE(cache.Get("coin", 64, 64), nullptr);
  // The crate was last asked for at 0 and the coin at 20, so only the crate has gone unused long
  // enough to be freed.
  cache.Evict(10);
  EXPECT_EQ(cache.textureCount(), 1u);
}

TEST(SpriteCache, PastItsBoundTheTexturesUnusedLongestGo) {
  SurfaceTarget target(64, 64);
  SpriteCache cache(target.renderer());
  // Room for exactly three textures of 64 x 64 at four bytes a pixel, 49,152 bytes.
  cache.SetMostBytes(3 * 64 * 64 * 4);
  const std::string weapons[] = {"weapon_1", "weapon_2", "weapon_3", "weapon_4", "weapon_5"};
  // The fourth weapon pushes out weapon_1, last used in frame 0. Because weapon_2 is asked for
  // again in frame 3, the fifth pushes out weapon_3 instead, which leaves indices 1, 3 and 4.
  for (int frame = 0; frame < 5; ++frame) {
    cache.BeginFrame(frame, -1);
    ASSERT_NE(cache.Get(weapons[frame], 64, 64), nullptr);
    if (frame == 3) {
      ASSERT_NE(cache.Get(weapons[1], 64, 64), nullptr);  // used again: stays
    }
  }
  EXPECT_EQ(cache.textureCount(), 3u);
  EXPECT_EQ(cache.textureBytes(), 3u * 64 * 64 * 4);
  const size_t paints = cache.paintCount();
  cache.BeginFrame(5, -1);
  // Get would quietly repaint a missing texture, so the unchanged paintCount is what proves that
  // these three were kept.
  for (const int kept : {1, 3, 4}) ASSERT_NE(cache.Get(weapons[kept], 64, 64), nullptr);
  EXPECT_EQ(cache.paintCount(), paints) << "the three used last were painted again";
}

TEST(SpriteCache, OneFrameKeepsAllItDrawsEvenPastTheBound) {
  SurfaceTarget target(64, 64);
  SpriteCache cache(target.renderer());
  // The bound holds one texture, but those already used in the current frame may not be freed, so
  // three stay.
  cache.SetMostBytes(64 * 64 * 4);
  cache.BeginFrame(0, -1);
  for (const char* sprite : {"coin", "crate", "weapon_9"}) ASSERT_NE(cache.Get(sprite, 64, 64), nullptr);
  EXPECT_EQ(cache.textureCount(), 3u);
  cache.BeginFrame(1, -1);
  ASSERT_NE(cache.Get("coin", 64, 64), nullptr);
  ASSERT_NE(cache.Get("weapon_10", 64, 64), nullptr);
  // The crate and weapon_9 were not used in this frame and make room. The two that were used
  // remain, although together they still exceed the bound.
  EXPECT_EQ(cache.textureCount(), 2u);
}

TEST(SpriteCache, KnowsWhichOfItsTexturesHaveNoTranslucentPixel) {
  SurfaceTarget target(64, 64);
  SpriteCache cache(target.renderer());
  cache.BeginFrame(0, -1);
  SDL_Texture* background = cache.Get("background", 90, 160);
  SDL_Texture* coin = cache.Get("coin", 64, 64);
  ASSERT_TRUE(background && coin);
  EXPECT_TRUE(cache.Opaque(background));
  // This answer concerns the texture's own pixels. Tint and group alpha are separate, so an opaque
  // texture can still be drawn see-through.
  EXPECT_FALSE(cache.Opaque(coin)) << "a round coin leaves its corners clear";
  EXPECT_TRUE(cache.Opaque(cache.White()));
}

TEST(SceneRenderer, ATranslucentImageOverTheWholeCanvasLetsWhatIsUnderItShow) {
  Drawn d([](engine::Scene& s) {
    Paint(Box(s, "Under", 0, 0, 720, 1280), Color{1, 0, 0, 1});
    // Covering the whole canvas is not enough to hide what lies below. Half-clear blue over red
    // gives (128, 0, 127), and green in the group at half alpha over that gives (64, 128, 64) on
    // the left half.
    Paint(Box(s, "Veil", 0, 0, 720, 1280), Color{0, 0, 1, 0.5f});
    GameObject* group = Box(s, "Faded", 0, 0, 360, 1280);
    group->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
    Paint(Box(s, "Opaque", 0, 0, 360, 1280, group), Color{0, 1, 0, 1});
  });
  d.Draw();
  EXPECT_TRUE(d.NearAtCanvas(540, 640, {128, 0, 127, 255})) << "red under the half-clear blue";
  EXPECT_TRUE(d.NearAtCanvas(180, 640, {64, 128, 64, 255})) << "an opaque image in a faded group";
}

TEST(SpriteCache, OverItsBudgetAFrameWaitsForNewArt) {
  SurfaceTarget target(64, 64);
  SpriteCache cache(target.renderer());
  cache.BeginFrame(0, 0);  // nothing may be painted this frame
  // Null means the art is not ready in this frame, so callers of Get must be prepared to draw
  // without it.
  EXPECT_EQ(cache.Get("coin", 64, 64), nullptr);
  cache.BeginFrame(1, -1);
  EXPECT_NE(cache.Get("coin", 64, 64), nullptr);
  cache.BeginFrame(2, 0);
  EXPECT_NE(cache.Get("coin", 300, 300), nullptr);  // another size waits, the one it has stands in
  // The single paint is the one from the unlimited frame; neither frame with a budget of 0 added
  // another.
  EXPECT_EQ(cache.paintCount(), 1u);
}

}  // namespace
}  // namespace desktop

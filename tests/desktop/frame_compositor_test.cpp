// The kept picture, brought up to each frame by redrawing only what changed, must show exactly what
// drawing the whole frame anew shows.
#include "desktop/frame_compositor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "desktop/back_buffer.h"
#include "desktop/damage.h"
#include "desktop/drawn_scene.h"
#include "desktop/texture_tag.h"

namespace desktop {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;

// Half of the 720 by 1280 units that the board's background spans, so one pixel stands for two
// units in each direction.
constexpr int kW = 360, kH = 640;
// The clock handed to the renderer advances by this much a frame, 40 frames to a second.
constexpr double kFrame = 0.025;
// Frames of a steady scene before a change.
constexpr int kSettle = 25;

// A small board: a background, a row of cells with weapons on them, a masked bar, a label and a pie.
struct Board {
  // The pointers are plain references into the scene. Board frees none of them, so they are good
  // only while that scene exists.
  GameObject* background = nullptr;
  std::vector<GameObject*> cells, weapons;
  GameObject* bar = nullptr;
  Image* pie = nullptr;
  engine::Text* label = nullptr;

  // The order of creation is the order of stacking: the background comes first so that the rest
  // lies over it, and each weapon is a child of its cell, so it moves when the cell moves. The
  // cells start at x = 40, 205, 370 and 535, leaving a gap of 15 units between them.
  void Build(engine::Scene& s) {
    background = Box(s, "Background", 0, 0, 720, 1280);
    Paint(background, Color{0.2f, 0.3f, 0.5f, 1});
    for (int i = 0; i < 4; ++i) {
      GameObject* cell = Box(s, "Cell", 40 + i * 165.f, 500, 150, 150);
      Paint(cell, Color::White())->sprite = "panel";
      cells.push_back(cell);
      GameObject* weapon = Box(s, "Weapon", 10, 10, 130, 130, cell);
      Paint(weapon, Color::White())->sprite = "weapon_" + std::to_string(i * 5);
      weapons.push_back(weapon);
    }
    GameObject* mask = Box(s, "Mask", 100, 300, 300, 60);
    mask->AddComponent<engine::RectMask>();
    // The bar starts 100 units left of its mask and is 250 wide, so 150 units of it show at first.
    // The part outside the mask must stay invisible when the bar moves.
    bar = Box(s, "Bar", -100, 0, 250, 60, mask);
    Paint(bar, Color{1, 0.8f, 0, 1});
    GameObject* pieObject = Box(s, "Pie", 450, 250, 160, 160);
    pie = Paint(pieObject, Color{0, 1, 0, 1});
    pie->fillMethod = Image::FillMethod::Radial360;
    pie->fillAmount = 0.3f;
    label = Box(s, "Label", 60, 900, 600, 100)->AddComponent<engine::Text>();
    label->text = "Coins 1,234";
    label->fontSize = 60;
  }
};

// Where the kept picture differs from a fresh drawing of the same scene, or an empty string.
std::string Difference(Drawn& kept) {
  // Everything is drawn into a new surface by a new renderer, so nothing kept from earlier frames
  // can hide a mistake. The fonts are shared with the kept picture, which leaves the handling of
  // changes as the thing being compared.
  SurfaceTarget fresh(kW, kH);
  SceneRenderer renderer(fresh.renderer(), kept.fonts());
  // The time is 0 whatever the kept picture's clock says, so this comparison suits scenes whose
  // look does not depend on the clock.
  renderer.Draw(kept.scene(), Letterbox(kW, kH), 0);
  int differing = 0;
  std::string first;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const Rgba a = kept.target().At(x, y), b = fresh.At(x, y);
      // Alpha is left out of the comparison; a pixel counts as different when its red, green or
      // blue is off by even one.
      if (a.r == b.r && a.g == b.g && a.b == b.b) continue;
      // The counter is raised after the test, so the text describes the first differing pixel in
      // reading order while the count goes on to the end.
      if (differing++ == 0)
        first = "at " + std::to_string(x) + "," + std::to_string(y) + " kept " + std::to_string(a.r) + "/" +
                std::to_string(a.g) + "/" + std::to_string(a.b) + " fresh " + std::to_string(b.r) + "/" +
                std::to_string(b.g) + "/" + std::to_string(b.b);
    }
  return differing ? std::to_string(differing) + " pixels differ, first " + first : "";
}

// One named alteration of the board. The scene is passed as well, for changes that add an object
// instead of altering one the board already points to.
struct Change {
  const char* name;
  std::function<void(Board&, engine::Scene&)> apply;
};

// Each change gets its own board and renderer, so no case inherits the effects of another. The
// picture is compared twice: on the very frame of the change, and again after kSettle quiet
// frames, because a picture right at first could still go wrong as the scene becomes steady again.
TEST(KeptPicture, MatchesAFreshDrawingAfterEachChangeOfTheScene) {
  const Change changes[] = {
      {"a weapon moves",
       [](Board& b, engine::Scene&) {
         // The weapon leaves its cell partly bare, so the cell and background have to reappear
         // where it was, as well as the weapon being drawn where it is now.
         b.weapons[1]->transform().anchoredPosition = {60, -30};
       }},
      {"a weapon fades", [](Board& b, engine::Scene&) { b.weapons[2]->GetComponent<Image>()->color.a = 0.4f; }},
      {"a weapon is hidden", [](Board& b, engine::Scene&) { b.weapons[0]->SetActive(false); }},
      {"a weapon turns and grows",
       [](Board& b, engine::Scene&) {
         // Turned and scaled, the weapon needs more room than its own box: 130 units grow to 156,
         // and at 30 degrees the upright box around them is about 213 wide. Redrawing just the old
         // box would cut off its corners.
         b.weapons[3]->transform().localRotation = 30;
         b.weapons[3]->transform().localScale = {1.2f, 1.2f};
       }},
      {"a new weapon appears on top",
       [](Board&, engine::Scene& s) {
         // Made after the board, so it is stacked last. It spans x 300 to 420 and y 560 to 680,
         // lying across the second and third cells and the gap between them.
         Paint(Box(s, "Flying", 300, 560, 120, 120), Color::White())->sprite = "weapon_7";
       }},
      {"the label's text changes", [](Board& b, engine::Scene&) { b.label->text = "Coins 98,765"; }},
      {"the pie fills", [](Board& b, engine::Scene&) { b.pie->fillAmount = 0.65f; }},
      {"the masked bar slides",
       [](Board& b, engine::Scene&) {
         // The bar now runs from 60 to 310 inside a mask 300 wide, so its last 10 units are cut
         // off and the background has to return on the left.
         b.bar->transform().anchoredPosition = {60, 0};
       }},
      {"a cell under its weapon moves",
       [](Board& b, engine::Scene&) { b.cells[2]->transform().anchoredPosition.y = 470; }},
      {"the background under everything changes",
       [](Board& b, engine::Scene&) {
         // The background lies beneath the whole board, so redrawing it would wipe out the
         // unchanged objects unless they are drawn again over it.
         b.background->GetComponent<Image>()->color = Color{0.5f, 0.1f, 0.1f, 1};
       }},
  };
  for (const Change& change : changes) {
    Board board;
    // The lambda fills `board` by reference. Declaring the board before `d` keeps it alive for as
    // long as the builder that refers to it.
    Drawn d([&board](engine::Scene& s) { board.Build(s); }, kW, kH);
    double now = 0;
    for (int i = 0; i < kSettle; ++i) d.Draw(now += kFrame);
    change.apply(board, d.scene());
    d.Draw(now += kFrame);
    // EXPECT is used here so that one failing change does not keep the remaining ones from being
    // tried.
    EXPECT_EQ(Difference(d), "") << change.name << ", the frame it happens";
    for (int i = 0; i < kSettle; ++i) d.Draw(now += kFrame);
    EXPECT_EQ(Difference(d), "") << change.name << ", once it has settled";
  }
}

// The comparison comes once, after 40 moving frames: a remnant of an earlier position stays in the
// kept picture until something redraws that spot, so the last frame still shows it.
TEST(KeptPicture, AnObjectMovingEveryFrameLeavesNoTrail) {
  Board board;
  Drawn d([&board](engine::Scene& s) { board.Build(s); }, kW, kH);
  double now = 0;
  for (int i = 0; i < kSettle; ++i) d.Draw(now += kFrame);
  for (int i = 0; i < 40; ++i) {
    // From x = 10 to 361 in steps of 9 units, so the weapon leaves its own cell and passes over
    // the two to its right.
    board.weapons[1]->transform().anchoredPosition = {10.f + 9 * i, 10.f - 4 * i};  // across its neighbours
    // Starts at 0, an empty pie, and ends at 0.78, so a second object changes in the same frames
    // as the weapon.
    board.pie->fillAmount = 0.02f * i;
    d.Draw(now += kFrame);
  }
  EXPECT_EQ(Difference(d), "");
}

TEST(KeptPicture, AFrameWhereNothingChangedDrawsNoPixel) {
  Board board;
  Drawn d([&board](engine::Scene& s) { board.Build(s); }, kW, kH);
  d.Draw(0);
  // The first frame has no earlier picture to build on, so all 360 x 640 = 230,400 pixels are
  // drawn.
  EXPECT_EQ(d.renderer().lastUpdate().pixels, static_cast<long long>(kW) * kH);
  for (int i = 1; i <= kSettle; ++i) {
    // Update is called directly, not through Draw, to get at its answer: false means the picture
    // is the same as before. The clock still advances, which shows that time passing is not a
    // change by itself.
    const bool changed = d.renderer().Update(d.scene(), Letterbox(kW, kH), i * kFrame);
    EXPECT_FALSE(changed) << "frame " << i;
  }
  EXPECT_EQ(d.renderer().lastUpdate().pixels, 0);
  EXPECT_EQ(d.renderer().lastUpdate().draws, 0);
}

// The middle update proves that the unchanged scene would draw nothing, so the full redraw that
// follows can come only from Invalidate.
TEST(KeptPicture, AfterInvalidatingEveryPixelIsDrawnAgain) {
  Board board;
  Drawn d([&board](engine::Scene& s) { board.Build(s); }, kW, kH);
  d.Draw(0);
  d.renderer().Update(d.scene(), Letterbox(kW, kH), kFrame);
  EXPECT_EQ(d.renderer().lastUpdate().pixels, 0);
  d.renderer().Invalidate();
  d.renderer().Update(d.scene(), Letterbox(kW, kH), 2 * kFrame);
  EXPECT_EQ(d.renderer().lastUpdate().pixels, static_cast<long long>(kW) * kH);
}

// Draw lists made by hand, with every copy at its texture's own size: then SDL's software renderer
// clips exactly too, and the compositor's partial redraws can be checked pixel for pixel.
class Lists {
 public:
  static constexpr int kSide = 200;
  // This is also the highest pattern number: the constructor makes patterns 0 to 3, and Quad
  // indexes the textures with no range check.
  static constexpr int kOpaque = 3;  // the pattern with no translucent pixel

  // An SDL texture belongs to the renderer that made it, so each pattern is made twice. Both
  // vectors are filled in the same order, and DrawFresh relies on equal indexes to find the twin
  // of a texture.
  Lists() : kept_(kSide, kSide), fresh_(kSide, kSide), compositor_(kept_.renderer(), FrameCompositor::Clipping::Exact) {
    for (int i = 0; i <= kOpaque; ++i) {
      textures_.push_back(Pattern(kept_.renderer(), i));
      freshTextures_.push_back(Pattern(fresh_.renderer(), i));
    }
  }
  // The body of the destructor runs before the members are destroyed, so the textures go while
  // their renderers still exist.
  ~Lists() {
    for (SDL_Texture* t : textures_) SDL_DestroyTexture(t);
    for (SDL_Texture* t : freshTextures_) SDL_DestroyTexture(t);
  }

  // A copy of pattern `texture` with its top-left corner at (x, y).
  DrawItem Quad(int texture, int x, int y, SDL_Color colour = {255, 255, 255, 255},
                SDL_Rect clip = {0, 0, kSide, kSide}) const {
    DrawItem item;
    item.texture = textures_[static_cast<size_t>(texture)];
    item.colour = colour;
    int w = 0, h = 0;
    // The size comes from the texture itself, so the copy is never scaled. With whole-number
    // corners as well, its edges fall exactly on pixel borders.
    SDL_QueryTexture(item.texture, nullptr, nullptr, &w, &h);
    item.dst = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)};
    item.clip = clip;
    return item;
  }
  // A copy of the opaque pattern, marked as such, with its top-left corner at (x, y).
  DrawItem Cover(int x, int y) const {
    DrawItem item = Quad(kOpaque, x, y);
    // The flag is a promise made by the caller; it holds here because each pixel of this pattern
    // has alpha 255.
    item.opaque = true;
    return item;
  }
  // A fan of pattern 0 from (cx, cy) over `share` of a square of side 2r.
  DrawItem Fan(float cx, float cy, float r, float share) const {
    // Used for its texture, colour and clip; the shape comes from the points added below.
    DrawItem item = Quad(0, 0, 0);
    item.kind = DrawItem::Kind::Fan;
    const SDL_Color white{255, 255, 255, 255};
    item.fan.push_back({{cx, cy}, white, {0.5f, 0.5f}});
    // A full turn gets 16 steps and smaller shares fewer: 0.2 gives 3 steps, hence the centre and
    // 4 rim points. At least one step is kept, since the angle below is divided by this number.
    const int steps = std::max(1, static_cast<int>(share * 16));
    for (int k = 0; k <= steps; ++k) {
      // The angle runs clockwise from the top, because the sine goes to x and the cosine is taken
      // away from y, which grows downwards. At a full share the last point falls on the first
      // again and closes the circle.
      const double a = 2 * 3.14159265358979 * share * k / steps;
      item.fan.push_back(
          {{cx + r * static_cast<float>(std::sin(a)), cy - r * static_cast<float>(std::cos(a))},
           white,
           {0.5f + 0.5f * static_cast<float>(std::sin(a)), 0.5f - 0.5f * static_cast<float>(std::cos(a))}});
    }
    return item;
  }

  // Brings the kept picture up to `items` and says where it differs from drawing them all anew.
  std::string Show(DrawList items) {
    // Items whose Seal returns false are left out of both drawings, so the two sides work from the
    // same list.
    DrawList sealed;
    for (DrawItem& item : items)
      if (item.Seal()) sealed.push_back(item);
    // The fresh drawing has to come first, as the list is moved into the compositor on the next
    // line.
    DrawFresh(sealed);
    compositor_.Update(std::move(sealed), kSide, kSide);
    compositor_.Show();
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) {
        const Rgba a = kept_.At(x, y), b = fresh_.At(x, y);
        if (a.r != b.r || a.g != b.g || a.b != b.b) return "differs at " + std::to_string(x) + "," + std::to_string(y);
      }
    return "";
  }
  // Describes the latest Update, so it is to be read after the Show whose cost is in question.
  const FrameCompositor::Stats& drawn() const { return compositor_.lastUpdate(); }
  // The output holds the picture now; from here on it is drawn into directly.
  void DrawIntoOutput() { compositor_.DrawIntoOutput(); }

 private:
  // A texture with a gradient and a soft alpha edge (none for kOpaque), so a wrong blend or a
  // shifted copy shows.
  static SDL_Texture* Pattern(SDL_Renderer* renderer, int n) {
    const bool opaque = n == kOpaque;
    // Patterns 0, 1 and 2 measure 40 x 30, 52 x 38 and 64 x 46. The different sizes make a mix-up
    // of textures visible, and the opaque one is large enough to hide any of the others.
    const int w = opaque ? 150 : 40 + 12 * n, h = opaque ? 140 : 30 + 8 * n;
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // Distance to the nearest edge. Alpha rises with it as 90, 130, 170, 210, 250 and is held
        // at 255 from the fifth pixel inwards, so drawing an edge twice gives a darker or lighter
        // result than drawing it once.
        const uint32_t edge = std::min({x, y, w - 1 - x, h - 1 - y});
        const uint32_t a = opaque ? 255 : std::min<uint32_t>(255, 90 + edge * 40);
        // Red follows x and green follows y, so a shift by a few pixels changes the colour. Blue
        // tells the patterns apart: 0, 100, 200 and, for 300 cut to eight bits, 44.
        pixels[static_cast<size_t>(y) * w + x] = a << 24 | static_cast<uint32_t>(x * 255 / w) << 16 |
                                                 static_cast<uint32_t>(y * 255 / h) << 8 | (n * 100u & 255u);
      }
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    SDL_UpdateTexture(t, nullptr, pixels.data(), w * 4);
    // Without blending the alpha would be ignored and the soft edges could not reveal a wrong
    // order or a doubled drawing.
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
  }

  void DrawFresh(const DrawList& items) {
    SDL_Renderer* r = fresh_.renderer();
    SDL_RenderSetClipRect(r, nullptr);
    // Opaque black is what must also show in the kept picture wherever no item lies.
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    const SDL_Rect all{0, 0, kSide, kSide};
    // Copied, not referenced, because the texture is replaced below and the caller's list still
    // has to reach the compositor unchanged.
    for (DrawItem item : items) {
      // The items name textures of the kept renderer, which the fresh one cannot draw, so each is
      // exchanged for its twin at the same index.
      for (size_t i = 0; i < textures_.size(); ++i)
        if (item.texture == textures_[i]) item.texture = freshTextures_[i];
      item.Replay(r, all);
    }
    SDL_RenderSetClipRect(r, nullptr);
  }

  // The order of these members matters: the compositor is built from the renderer of kept_, so
  // kept_ must be constructed before it and destroyed after it.
  SurfaceTarget kept_, fresh_;
  FrameCompositor compositor_;
  std::vector<SDL_Texture*> textures_, freshTextures_;
};

// The lists object is passed in because the items point to its textures, and each script runs on a
// new one.
struct Script {
  const char* name;
  // The items of frame `f`; from frame kSettle on, the change under test.
  std::function<DrawList(const Lists&, int f)> frame;
};

TEST(FrameCompositor, EveryFrameLooksAsIfDrawnWhole) {
  constexpr int kChangeAt = kSettle;
  // Frames since the change began: 0 up to frame 24, 1 at frame 25 and 30 at frame 54, the last
  // one.
  auto after = [](int f) { return f >= kChangeAt ? f - kChangeAt + 1 : 0; };
  const Script scripts[] = {
      {"an item moves over steady ones",
       [&](const Lists& l, int f) {
         // By the last frame x would be 230, so the item crosses the others and then leaves the
         // picture on the right, being wholly gone from x = 202.
         return DrawList{l.Quad(2, 10, 10), l.Quad(1, 60, 40), l.Quad(0, 20 + 7 * after(f), 30 + 3 * after(f))};
       }},
      {"an item moves under steady ones",
       [&](const Lists& l, int f) {
         return DrawList{l.Quad(2, 10, 10), l.Quad(0, 20 + 7 * after(f), 30 + 3 * after(f)), l.Quad(1, 60, 40)};
       }},
      {"the bottom item changes colour once",
       [&](const Lists& l, int f) {
         // The second item overlaps the tinted one and has to be blended over it again; the third
         // lies clear of both.
         const SDL_Color c = f >= kChangeAt ? SDL_Color{255, 120, 120, 255} : SDL_Color{255, 255, 255, 255};
         return DrawList{l.Quad(2, 10, 10, c), l.Quad(1, 30, 20), l.Quad(0, 120, 120)};
       }},
      {"an item in the middle goes and comes back",
       [&](const Lists& l, int f) {
         DrawList items{l.Quad(2, 10, 10), l.Quad(0, 120, 120)};
         // Missing from frame 25 to 30 and back in its old place and position in the stack at
         // frame 31.
         if (f < kChangeAt || f > kChangeAt + 5) items.insert(items.begin() + 1, l.Quad(1, 30, 20));
         return items;
       }},
      {"two items trade places in the stack",
       [&](const Lists& l, int f) {
         DrawList items{l.Quad(1, 30, 20), l.Quad(0, 50, 40)};
         // No item moves or changes its look, so the order is the sole difference, visible where
         // the two overlap.
         if (f >= kChangeAt) std::swap(items[0], items[1]);
         return items;
       }},
      {"a pie grows",
       [&](const Lists& l, int f) {
         // The share is 0.25 on the first changed frame and stops at a full circle on the
         // sixteenth, after which the pie is steady.
         return DrawList{l.Quad(2, 60, 60), l.Fan(100, 100, 50, std::min(1.0f, 0.2f + 0.05f * after(f)))};
       }},
      {"a clipped item slides inside its clip",
       [&](const Lists& l, int f) {
         // The clip shows x 20 to 80. The item begins with 10 pixels cut off on the left and has
         // passed the right side entirely once it reaches x = 82, with 18 steps made.
         return DrawList{l.Quad(2, 100, 100), l.Quad(1, 10 + 4 * after(f), 50, {255, 255, 255, 255}, {20, 40, 60, 60})};
       }},
      {"an item moves under an opaque cover and out from under it",
       [&](const Lists& l, int f) {
         // The cover spans x 20 to 170. The item, 40 wide, is wholly hidden up to x = 126 and
         // starts to peep out at 132, so both the hidden and the emerging case occur.
         return DrawList{l.Quad(2, 10, 10), l.Quad(0, 30 + 6 * after(f), 40), l.Cover(20, 20), l.Quad(1, 90, 100)};
       }},
      {"an opaque cover moves over steady items",
       [&](const Lists& l, int f) {
         // The cover slides in from beyond the left edge, so it uncovers items as well as hiding
         // them.
         return DrawList{l.Quad(2, 10, 10), l.Quad(1, 60, 40), l.Cover(-60 + 5 * after(f), 30), l.Quad(0, 120, 120)};
       }},
      {"two items far apart move over a cover and under a pie that spans both",
       [&](const Lists& l, int f) {
         // Two separate areas change in one frame, and the pie, reaching from 10 to 190, must be
         // blended just once into each of them.
         return DrawList{l.Quad(2, 0, 0), l.Cover(20, 20), l.Quad(0, 25 + 2 * after(f), 25),
                         l.Quad(1, 110, 115 + after(f)), l.Fan(100, 100, 90, 0.6f)};
       }},
      {"a moving item stops and settles",
       [&](const Lists& l, int f) {
         // Moves by 9 pixels for six frames up to an offset of 54, then stays still for the
         // remaining 24.
         const int x = std::min(after(f), 6) * 9;
         return DrawList{l.Quad(2, 10, 10), l.Quad(0, 20 + x, 30), l.Quad(1, 100, 100)};
       }},
  };
  // The scripts run once with the picture kept apart and once drawn straight into the output,
  // since both ways must give the same pixels.
  for (const bool intoOutput : {false, true}) {
    for (const Script& script : scripts) {
      Lists lists;
      for (int f = 0; f < kChangeAt + 30; ++f) {
        // The switch comes after three frames have been shown, so the output already holds the
        // picture.
        if (intoOutput && f == 3) lists.DrawIntoOutput();
        const std::string difference = lists.Show(script.frame(lists, f));
        // ASSERT stops at the first wrong frame, because the error would linger in the kept
        // picture and fail the later ones too.
        ASSERT_EQ(difference, "") << script.name << ", frame " << f << (intoOutput ? ", into the output" : "");
      }
    }
  }
}

TEST(FrameCompositor, AMovedItemRedrawsOnlyAroundWhereItWasAndIs) {
  Lists lists;
  for (int f = 0; f < kSettle; ++f) lists.Show({lists.Quad(2, 10, 10), lists.Quad(0, 100, 100)});
  // The steady frames must have come to cost nothing, or the counts below would include work not
  // due to the move.
  ASSERT_EQ(lists.drawn().pixels, 0);
  lists.Show({lists.Quad(2, 10, 10), lists.Quad(0, 104, 100)});  // 40 x 30, four pixels along
  EXPECT_EQ(lists.drawn().areas, 1);
  // The old and new places together span 44 x 30, and one more pixel is redrawn on each side: 46 x
  // 32 = 1,472.
  EXPECT_EQ(lists.drawn().pixels, (40 + 4 + 2) * (30 + 2));
  EXPECT_EQ(lists.drawn().draws, 1) << "the item it does not touch is left alone";
}

// The moved item stays within x 30 to 98 and y 40 to 86, well inside the cover at 20 to 170 and 20
// to 160, so drawing can begin with the cover.
TEST(FrameCompositor, WhatAnOpaqueCoverHidesIsNotDrawn) {
  Lists lists;
  auto frame = [&](int x) { return DrawList{lists.Quad(2, x, 40), lists.Cover(20, 20), lists.Quad(0, 60, 60)}; };
  for (int f = 0; f < kSettle; ++f) lists.Show(frame(30));
  ASSERT_EQ(lists.Show(frame(34)), "");
  EXPECT_EQ(lists.drawn().areas, 1);
  EXPECT_EQ(lists.drawn().draws, 2) << "the cover and the item over it, not the moved one under it";
}

TEST(DrawItem, CoversAnAreaOnlyWhenOpaqueUnturnedAndAllAroundIt) {
  DrawItem cover;
  cover.opaque = true;
  cover.dst = {10, 10, 100, 80};
  cover.clip = {0, 0, 200, 200};
  // Reaches from 20 to 70 both ways, inside the cover's 10 to 110 by 10 to 90. The failing edge
  // cases miss by half a pixel: a width of 59.5 ends at 69.5.
  const SDL_Rect area{20, 20, 50, 50};
  struct Case {
    const char* name;
    std::function<void(DrawItem&)> change;
    bool covers;
  };
  const Case cases[] = {
      {"as it is", [](DrawItem&) {}, true},
      {"its edges on the area's",
       [](DrawItem& i) {
         i.dst = {20, 20, 50, 50};
       },
       true},
      {"translucent", [](DrawItem& i) { i.opaque = false; }, false},
      {"turned", [](DrawItem& i) { i.angle = 10; }, false},
      {"a fan", [](DrawItem& i) { i.kind = DrawItem::Kind::Fan; }, false},
      {"short of the area's right edge", [](DrawItem& i) { i.dst.w = 59.5f; }, false},
      {"short of its top", [](DrawItem& i) { i.dst.y = 20.5f; }, false},
      {"clipped inside the area",
       [](DrawItem& i) {
         i.clip = {0, 0, 60, 200};
       },
       false},
  };
  for (const Case& c : cases) {
    // Each case alters a new copy, so exactly one condition differs from the covering item.
    DrawItem item = cover;
    c.change(item);
    EXPECT_EQ(item.Covers(area), c.covers) << c.name;
  }
}

TEST(DrawItem, ATextureFilledAnewIsNotTheSameTexture) {
  SurfaceTarget target(32, 32);
  SDL_Texture* texture =
      SDL_CreateTexture(target.renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 16, 16);
  // The tag stands for the texture's content, as the pointer stays the same when new pixels are
  // put in.
  TagTexture(texture);
  DrawItem before;
  before.texture = texture;
  before.dst = {2, 2, 16, 16};
  before.clip = {0, 0, 32, 32};
  DrawItem after = before;
  ASSERT_TRUE(before.Seal() && after.Seal());
  EXPECT_TRUE(after.SameAs(before));
  TagTexture(texture);  // new pixels in the same texture
  // Only `after` is sealed again; `before` keeps what it recorded earlier and so plays the part of
  // the previous frame's item.
  ASSERT_TRUE(after.Seal());
  EXPECT_FALSE(after.SameAs(before));
  // The old and the new item each add an area, even though they lie in the same place.
  EXPECT_EQ(Compare({before}, {after}).size(), 2u);
  SDL_DestroyTexture(texture);
}

// `most` is the largest number of areas allowed, and `want` is compared by index, so the order of
// the result is part of what is tested.
struct GatherCase {
  const char* name;
  std::vector<SDL_Rect> rects;
  size_t most;
  std::vector<SDL_Rect> want;
};

TEST(Damage, GatherJoinsOverlappingAndNearAreasOnly) {
  // Joining is weighed against the pixels it adds. In the first cutting case the two areas hold
  // 7,000 pixels but their box 61,500, so the second is trimmed to start at y = 10. In the next
  // one the cut leaves 50 rows above and 60 below; joining those would cover the first area again.
  const GatherCase cases[] = {
      {"none", {}, 8, {}},
      {"empty ones go", {{5, 5, 0, 10}, {1, 1, 4, 4}}, 8, {{1, 1, 4, 4}}},
      {"overlapping join", {{0, 0, 10, 10}, {5, 5, 10, 10}}, 8, {{0, 0, 15, 15}}},
      {"side by side join", {{0, 0, 10, 10}, {10, 0, 10, 10}}, 8, {{0, 0, 20, 10}}},
      {"far apart stay apart", {{0, 0, 10, 10}, {100, 100, 10, 10}}, 8, {{0, 0, 10, 10}, {100, 100, 10, 10}}},
      {"a join that meets a third", {{0, 0, 10, 10}, {30, 0, 10, 10}, {8, 0, 24, 10}}, 8, {{0, 0, 40, 10}}},
      {"too many become one", {{0, 0, 2, 2}, {50, 50, 2, 2}, {100, 0, 2, 2}}, 2, {{0, 0, 102, 52}}},
      {"an overlap whose box wastes much is cut out",
       {{0, 0, 300, 10}, {0, 5, 20, 200}},
       8,
       {{0, 0, 300, 10}, {0, 10, 20, 195}}},
      {"a cut is not joined back over the area that cut it",
       {{0, 100, 300, 10}, {0, 50, 30, 120}},
       8,
       {{0, 100, 300, 10}, {0, 50, 30, 50}, {0, 110, 30, 60}}},
      {"a large area takes no far small one",
       {{0, 0, 400, 400}, {0, 430, 20, 20}},
       8,
       {{0, 0, 400, 400}, {0, 430, 20, 20}}},
  };
  for (const GatherCase& c : cases) {
    const std::vector<SDL_Rect> got = Gather(c.rects, c.most);
    // The sizes must agree before the loop indexes both lists.
    ASSERT_EQ(got.size(), c.want.size()) << c.name;
    for (size_t i = 0; i < got.size(); ++i)
      EXPECT_TRUE(got[i].x == c.want[i].x && got[i].y == c.want[i].y && got[i].w == c.want[i].w &&
                  got[i].h == c.want[i].h)
          << c.name << ": " << got[i].x << "," << got[i].y << " " << got[i].w << "x" << got[i].h;
  }
}

// Areas are drawn item by item across all of them, which is right only when no two overlap; and
// every changed pixel must lie in one of them.
TEST(Damage, GatheredAreasNeverOverlapAndHoldEveryChangedPixel) {
  // A fixed seed gives the same rectangles on each run, so a failing round can be repeated.
  uint32_t seed = 12345;
  auto next = [&seed](int below) {
    // Unsigned arithmetic wraps around by definition. The low bits of such a generator repeat
    // quickly, hence the shift; the result lies in 0 to below - 1, and `below` must not be 0.
    seed = seed * 1664525u + 1013904223u;
    return static_cast<int>((seed >> 8) % static_cast<uint32_t>(below));
  };
  for (int round = 0; round < 200; ++round) {
    std::vector<SDL_Rect> rects;
    const int count = 1 + next(40);
    // Sizes start at 1, so no rectangle is empty, and braces fix the order of the four calls,
    // which keeps the sequence the same everywhere.
    for (int i = 0; i < count; ++i) rects.push_back({next(300), next(300), 1 + next(120), 1 + next(120)});
    const std::vector<SDL_Rect> areas = Gather(rects, 48);
    // Each pair is tried once. Areas that merely touch along a side do not count as intersecting.
    for (size_t a = 0; a < areas.size(); ++a)
      for (size_t b = a + 1; b < areas.size(); ++b)
        ASSERT_FALSE(SDL_HasIntersection(&areas[a], &areas[b])) << "round " << round << ", areas " << a << " and " << b;
    for (const SDL_Rect& r : rects)
      for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) {
          const SDL_Point p{x, y};
          ASSERT_TRUE(
              std::any_of(areas.begin(), areas.end(), [&p](const SDL_Rect& a) { return SDL_PointInRect(&p, &a); }))
              << "round " << round << ", pixel " << x << "," << y;
        }
  }
}

// A software output keeps its pixels between presents, so after probing only changed areas are
// copied, and the output still ends up as the kept picture.
TEST(BackBuffer, AnOutputThatKeepsItsPixelsGetsOnlyTheChangedAreas) {
  Board board;
  Drawn d([&board](engine::Scene& s) { board.Build(s); }, kW, kH);
  BackBuffer back(d.target().renderer());
  double now = 0;
  auto present = [&] {
    // The order matters: Update finds the changed areas, Note hands them over, and Present then
    // needs them to bring the output up to date.
    d.renderer().Update(d.scene(), Letterbox(kW, kH), now += kFrame);
    back.Note(d.renderer().compositor().changed());
    back.Present(d.renderer().compositor().picture(), kW, kH);
  };
  // Enough presents to get past the probing, whatever those two constants are.
  for (int i = 0; i < BackBuffer::kProbes + BackBuffer::kMostAge + 2; ++i) present();
  // An age of 1 means the output still holds the picture of the present just before.
  EXPECT_EQ(back.age(), 1);
  for (int i = 0; i < 10; ++i) {
    // The weapon and the label change in the same frame in different parts of the board, so more
    // than one place has to be copied.
    board.weapons[2]->transform().anchoredPosition = {10.f + 5 * i, 10};
    board.label->text = "Coins " + std::to_string(i);
    present();
  }
  EXPECT_EQ(Difference(d), "");
}

}  // namespace
}  // namespace desktop

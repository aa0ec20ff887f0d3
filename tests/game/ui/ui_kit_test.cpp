/*
 * Checks which pictures let a tap through to a button beneath them. Each case builds a small scene
 * with a button and a cover over its centre, taps there and counts the clicks. A last test gives
 * NoHits a node that has no image.
 */
#include "game/ui/ui_kit.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/event_system.h"

namespace {

using engine::GameObject;

// Not wrapped in NoHits, yet expected to let the tap through: the kit's Icon takes no hits by
// itself, while ImageNode does unless wrapped.
GameObject* KitIcon(GameObject* c) { return ui::Icon(c, "Icon", "icon_video", ui::kCenter, {0, 0}, {64, 64}); }
GameObject* ImageWithNoHits(GameObject* c) {
  return ui::NoHits(ui::ImageNode(c, "Picture", "coin", ui::kCenter, {0, 0}, {64, 64}));
}
GameObject* PlainImage(GameObject* c) { return ui::ImageNode(c, "Picture", "coin", ui::kCenter, {0, 0}, {64, 64}); }

// The clicks are those expected from one tap: 1 when the cover lets it through, 0 when it takes
// it.
struct CoverCase {
  const char* name;
  GameObject* (*cover)(GameObject* canvas);
  int clicks;
};

// A button with something drawn over its centre by a later sibling, as a badge or a bar lies over
// what is beneath it. (A child would hand its tap up to the button anyway.)
class CoveredButton : public ::testing::TestWithParam<CoverCase> {
 protected:
  engine::Engine engine;
  int clicks = 0;
  engine::Button* button = nullptr;

  void SetUp() override {
    // The cover is made after the button in the same canvas, which puts it on top. The scene must
    // be registered before it is loaded by name.
    engine.RegisterScene("T", [this](engine::Scene& s) {
      GameObject* canvas = s.CreateObject("Canvas");
      canvas->transform().Stretch();
      button = ui::ButtonNode(canvas, "Button", "button_green", "", ui::kCenter, {0, 0}, {200, 100});
      button->onClick.AddListener([this] { ++clicks; });
      GetParam().cover(canvas);
    });
    engine.LoadScene("T");
    engine.Step(1.0 / 40);
  }
};

TEST_P(CoveredButton, TheTapReachesTheButtonOnlyThroughWhatTakesNoHits) {
  // Both are centred in the canvas, so the tap at the button's middle also falls within the 64 by
  // 64 cover.
  engine.eventSystem().Tap(engine::CenterOf(button->gameObject()));
  EXPECT_EQ(clicks, GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(Covers, CoveredButton,
                         ::testing::Values(CoverCase{"KitIcon", &KitIcon, 1},
                                           CoverCase{"ImageWithNoHits", &ImageWithNoHits, 1},
                                           CoverCase{"PlainImage", &PlainImage, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NoHitsTest, ANodeWithoutAnImageIsLeftAsItIs) {
  engine::Engine engine;
  GameObject* seen = nullptr;
  engine.RegisterScene("T", [&seen](engine::Scene& s) {
    GameObject* node = s.CreateObject("Node");
    seen = ui::NoHits(node);
    EXPECT_EQ(seen, node);
    EXPECT_EQ(node->GetComponent<engine::Image>(), nullptr);
  });
  engine.LoadScene("T");
  // Shows that the scene's builder ran at all; otherwise the checks inside it would be skipped
  // without a failure.
  EXPECT_NE(seen, nullptr);
}

}  // namespace

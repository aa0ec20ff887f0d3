#pragma once
// A small scene built in code and drawn by the scene renderer into a memory surface.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "desktop/font_set.h"
#include "desktop/letterbox.h"
#include "desktop/scene_renderer.h"
#include "desktop/surface_target.h"
#include "engine/engine.h"
#include "engine/game_object.h"

namespace desktop {

// A rectangle of the canvas given by its bottom-left corner, inside its parent.
inline engine::GameObject* Box(engine::Scene& s, const std::string& name, float x, float y, float w, float h,
                               engine::GameObject* parent = nullptr) {
  engine::GameObject* o = s.CreateObject(name, parent);
  auto& t = o->transform();
  t.SetAnchor({0, 0});
  t.pivot = {0, 0};
  t.anchoredPosition = {x, y};
  t.sizeDelta = {w, h};
  return o;
}

inline engine::Image* Paint(engine::GameObject* o, engine::Color c) {
  auto* image = o->AddComponent<engine::Image>();
  image->color = c;
  return image;
}

inline std::unique_ptr<FontSet> OpenFonts() {
  std::string error;
  auto fonts = FontSet::Open(&error);
  EXPECT_TRUE(fonts) << error;
  return fonts;
}

// A scene built by `build`, drawn into a surface of the given size.
class Drawn {
 public:
  Drawn(std::function<void(engine::Scene&)> build, int width = 360, int height = 640)
      : target_(width, height), fonts_(OpenFonts()) {
    engine_.RegisterScene("T", std::move(build));
    engine_.LoadScene("T");
    renderer_ = std::make_unique<SceneRenderer>(target_.renderer(), *fonts_);
  }
  const SurfaceTarget& Draw(double now = 0) {
    renderer_->Draw(engine_.scene(), Letterbox(target_.width(), target_.height()), now);
    return target_;
  }
  // The canvas point as a pixel of the surface.
  Rgba AtCanvas(float x, float y) {
    const engine::Vec2 p = Letterbox(target_.width(), target_.height()).ToScreen(engine::Vec2{x, y});
    return target_.At(static_cast<int>(p.x), static_cast<int>(p.y));
  }
  bool NearAtCanvas(float x, float y, Rgba want, int tolerance = 12) {
    const engine::Vec2 p = Letterbox(target_.width(), target_.height()).ToScreen(engine::Vec2{x, y});
    return target_.Near(static_cast<int>(p.x), static_cast<int>(p.y), want, tolerance);
  }
  engine::Scene& scene() { return engine_.scene(); }
  SceneRenderer& renderer() { return *renderer_; }
  FontSet& fonts() { return *fonts_; }
  const SurfaceTarget& target() const { return target_; }

 private:
  SurfaceTarget target_;
  std::unique_ptr<FontSet> fonts_;
  engine::Engine engine_;
  std::unique_ptr<SceneRenderer> renderer_;
};

}  // namespace desktop

#pragma once
// Shows full-screen promotions on the kit's own canvas ("QuarnCanvas", 768 x 1024 reference units,
// kept across scene loads): a picture panel or a video panel, fitted inside the real canvas.
#include <functional>
#include <map>
#include <string>

#include "engine/component.h"
#include "engine/coroutine.h"
#include "engine/math.h"
#include "engine/pixel_images.h"
#include "game/crosspromo/quarn_placement.h"

namespace engine {
class GameObject;
}
class QuarnManager;
class QuarnVideoPlayer;

class QuarnDisplayer : public engine::Behaviour {
 public:
  static constexpr float kReferenceWidth = 768;
  static constexpr float kReferenceHeight = 1024;

  engine::Ref<QuarnManager> manager;
  engine::Ref<engine::GameObject> canvas;
  engine::Ref<engine::GameObject> panelFullscreen;  // templates
  engine::Ref<engine::GameObject> panelFullscreenVideo;
  engine::Ref<engine::GameObject> currentPanel;
  QuarnPlacementPtr currentPlacement;
  float canvasScalerRatio = 1;
  engine::Vec2 screenSize{0, 0};  // short side, long side of the canvas rectangle
  float RealCanvasWidth = 0;
  float RealCanvasHeight = 0;
  bool drawVideoFrames = true;
  // Pictures by local name; each value is the picture's sprite.
  std::map<std::string, std::string> buffer;

  void Awake() override;
  void OnDestroy() override;

  bool HasImage(const std::string& localName) const { return buffer.contains(localName); }
  // An entry already there stays.
  void StoreImage(const std::string& localName, engine::PixelImage image);

  // `shown` runs once the panel is up (full-screen types only).
  void Show(const QuarnPlacementPtr& placement, std::function<void()> shown);
  void OnOrientationChanged();
  // A click on the current panel's picture, or on its close button or overlay.
  void AdClicked(const QuarnPlacementPtr& placement);
  void VoidClicked(const QuarnPlacementPtr& placement);
  void ClosePanel(engine::GameObject* panel);

  // The largest size of a picture that keeps it inside the real canvas.
  engine::Vec2 FitInside(float width, float height) const;

 private:
  void MakeCanvas();
  void MakeTemplates();
  void ComputeRealCanvasSize();
  void ShowImage(const QuarnPlacementPtr& placement, std::function<void()> shown);
  engine::Routine ShowVideo(QuarnPlacementPtr placement, std::function<void()> shown);
  engine::Routine WatchVideoEnd(engine::Ref<engine::GameObject> panel, engine::Ref<QuarnVideoPlayer> player);
  engine::GameObject* NewPanel(const engine::GameObject& from, const QuarnPlacementPtr& placement);
  void FitPicture(engine::GameObject* picture, float width, float height) const;
};

#include "desktop/panel_closer.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/rect_transform.h"

namespace desktop {

namespace {

constexpr float kFullScreenShare = 0.9f;  // of the canvas area, for a panel to count as modal
constexpr const char* kCloseIcon = "icon_close";

std::string Lower(const std::string& name) {
  std::string lower = name;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

bool ShowsCloseIcon(const engine::GameObject& o) {
  const auto* image = o.GetComponent<engine::Image>();
  return image && image->sprite == kCloseIcon;
}

// "CloseButton", "discoveredCloseButton", "BackButton", or a button showing the close icon.
bool IsCloseControl(const engine::GameObject& o) {
  const std::string name = Lower(o.name());
  if (name.find("close") != std::string::npos && name.find("closed") == std::string::npos) return true;
  if (name.starts_with("back") && !name.starts_with("background")) return true;
  if (ShowsCloseIcon(o)) return true;
  for (int i = 0; i < o.childCount(); ++i)
    if (ShowsCloseIcon(*o.GetChild(i))) return true;
  return false;
}

bool BlocksScreen(const engine::GameObject& o) {
  const auto* image = o.GetComponent<engine::Image>();
  if (!image || !image->enabled() || !image->raycastTarget || !engine::GroupBlocksRaycasts(&o)) return false;
  const engine::Rect r = o.transform().DrawRect();
  const float canvas = engine::RectTransform::CanvasWidth() * engine::RectTransform::kCanvasHeight;
  return std::abs(r.width * r.height) >= kFullScreenShare * canvas;
}

}  // namespace

engine::Button* FindCloseButton(const engine::GameObject& root) {
  if (!root.activeInHierarchy()) return nullptr;
  for (int i = root.childCount() - 1; i >= 0; --i)
    if (engine::Button* b = FindCloseButton(*root.GetChild(i))) return b;
  if (!IsCloseControl(root)) return nullptr;
  auto* button = root.GetComponent<engine::Button>();
  return button && button->IsInteractable() ? button : nullptr;
}

bool CloseTopPanel(engine::Scene& scene) {
  for (const char* layer : {"Canvas/Overlay", "Canvas/Panels"}) {
    const engine::GameObject* root = scene.Find(layer);
    if (!root || !root->activeInHierarchy()) continue;
    for (int i = root->childCount() - 1; i >= 0; --i) {
      const engine::GameObject& panel = *root->GetChild(i);
      if (!panel.activeInHierarchy()) continue;
      if (engine::Button* close = FindCloseButton(panel)) {
        close->Press();
        return true;
      }
      if (BlocksScreen(panel)) return false;
    }
  }
  return false;
}

}  // namespace desktop

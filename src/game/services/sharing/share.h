#pragma once
// Sharing a picture of the game: the screen is captured to "screenshot.png" in the data folder,
// the share panel shows it with the promised reward, and Share hands it to the share sheet.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/animator.h"
#include "engine/component.h"
#include "engine/coroutine.h"
#include "engine/ui/ui.h"

class Share : public engine::Behaviour {
 public:
  static constexpr const char* kScreenshotName = "screenshot.png";
  static constexpr float kPanelDelay = 1;
  static constexpr double kRewardSeconds = 180;

  std::string MessageToShare;
  std::string linkToPlayMarket;
  std::string linkToAppStore;
  engine::Ref<engine::GameObject> sharePanel;
  engine::Ref<engine::Text> descriptionText;
  engine::Ref<engine::Animator> shareAnimator;
  engine::Ref<engine::Image> screenshotImg;
  double shareReward = 0;

  // The one picture file, written by the capture and read by the panel and the share sheet.
  static std::filesystem::path ScreenshotPath();
  // A sprite of the picture at `path`, or none when the path is empty or the file is missing.
  static std::optional<std::string> LoadSprite(const std::filesystem::path& path);

  void OpenSharePanelWithDelay();
  engine::Routine TakeSSAndShare();
  void OpenSharePanel();
  void OnClick_Share();
  void OnClick_Close();
};

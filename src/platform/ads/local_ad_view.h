#pragma once
// What the local ad service puts on the screen: a full-screen ad with a countdown and a close
// control, and the banner strip.
#include <functional>
#include <string>

#include "engine/game_object.h"
#include "engine/ui/ui.h"
#include "platform/ads/ad_info.h"

namespace platform {

// What a rewarded video's countdown says once the reward is earned.
inline constexpr const char* kRewardEarnedText = "Reward earned";
// What a rewarded video asks, once, when it is closed before the reward is earned.
inline constexpr const char* kForfeitText = "Close the video now\nand lose your reward?";

struct FullscreenAdView {
  engine::Ref<engine::GameObject> root;
  engine::Ref<engine::Text> countdown;
  engine::Ref<engine::GameObject> closeButton;
  engine::Ref<engine::GameObject> forfeitPrompt;  // rewarded videos only; hidden until asked
};

// A panel over the whole screen that swallows every touch; "CloseButton" calls onClose and
// "LearnMore" calls onClick.
FullscreenAdView BuildFullscreenAd(engine::GameObject* overlay, AdFormat format, const std::string& networkName,
                                   std::function<void()> onClose, std::function<void()> onClick);

// The question over a rewarded video: "KeepWatching" calls onKeep, "CloseVideo" onForfeit.
engine::GameObject* BuildForfeitPrompt(engine::GameObject* adRoot, std::function<void()> onKeep,
                                       std::function<void()> onForfeit);

struct BannerView {
  engine::Ref<engine::GameObject> root;
  engine::Ref<engine::Image> background;
  engine::Ref<engine::Text> label;
};

inline constexpr float kBannerHeight = 80;

// A full-width strip at the top or bottom edge, hidden until shown.
BannerView BuildBanner(engine::GameObject* overlay, BannerPosition position, std::function<void()> onClick);

}  // namespace platform

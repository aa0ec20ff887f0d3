/*
 * Lays out the object trees of the local ads: a full-screen ad, the question laid over a rewarded
 * one, and a banner strip. No time or ad state is kept here; each builder wires the callbacks it
 * is given to its controls and returns what the caller needs to change text and visibility later.
 * The full-screen ad has to be built before its question, which is parented to the ad's root.
 */
#include "platform/ads/local_ad_view.h"

#include "engine/scene.h"
#include "platform/widgets/widgets.h"

namespace platform {

using engine::Color;
using engine::GameObject;
using namespace widgets;

FullscreenAdView BuildFullscreenAd(GameObject* overlay, AdFormat format, const std::string& networkName,
                                   std::function<void()> onClose, std::function<void()> onClick) {
  const bool rewarded = format == AdFormat::Rewarded;
  GameObject* root = overlay->scene()->CreateObject(rewarded ? "RewardedAd" : "InterstitialAd", overlay);
  root->transform().Stretch();
  Picture(root, "white", Color::Rgb(18, 20, 28), true);

  Label(Child(root, "Title", {0.5f, 1}, {0, -160}, {640, 80}), rewarded ? "Video ad" : "Ad", 48, Color::White());
  Label(Child(root, "Network", {0.5f, 1}, {0, -230}, {640, 50}), networkName, 28, Color::Rgb(160, 166, 180));
  Picture(Child(root, "Picture", {0.5f, 0.5f}, {0, 80}, {280, 280}), "icon_video", Color::White(), false);
  // Starts empty; the remaining time is written later through the returned handle.
  engine::Text* countdown =
      Label(Child(root, "Countdown", {0.5f, 0.5f}, {0, -140}, {640, 70}), "", 40, Color::Rgb(255, 214, 64));

  LabelButton(root, "LearnMore", "button_blue", "Learn more", {0.5f, 0}, {0, 200}, {320, 96}, 32, std::move(onClick));

  GameObject* close = Child(root, "CloseButton", {1, 1}, {-70, -70}, {96, 96});
  Picture(close, "button_round", Color::White(), true);
  Picture(Child(close, "Icon", {0.5f, 0.5f}, {0, 0}, {56, 56}), "icon_close", Color::White(), false);
  // A tap only calls onClose and removes nothing itself, so the callback can still ask the forfeit
  // question first.
  TapTarget(close, std::move(onClose));
  // The same marker that ui::MarkAsClose adds, so Escape or a back key reaches this control too.
  close->AddComponent<engine::CloseControl>();

  // The last handle, the forfeit prompt, is null for both formats, because BuildForfeitPrompt
  // makes that object separately.
  return {root, countdown, close, nullptr};
}

engine::GameObject* BuildForfeitPrompt(GameObject* adRoot, std::function<void()> onKeep,
                                       std::function<void()> onForfeit) {
  engine::Scene& scene = *adRoot->scene();
  GameObject* prompt = scene.CreateObject("ForfeitPrompt", adRoot);
  prompt->transform().Stretch();
  Picture(prompt, "white", Color{0, 0, 0, 0.6f}, true);  // the video underneath takes no touch
  GameObject* box = Child(prompt, "Window", {0.5f, 0.5f}, {0, 0}, {600, 380});
  Picture(box, "panel", Color::White(), true);
  Label(Child(box, "Text", {0.5f, 1}, {0, -110}, {540, 140}), kForfeitText, 34, Color::White());
  LabelButton(box, "KeepWatching", "button_green", "Keep watching", {0.5f, 0}, {-135, 80}, {250, 90}, 28,
              std::move(onKeep));
  // The two buttons stand 270 apart and are 250 wide, which leaves a gap of 20 between the
  // answers.
  LabelButton(box, "CloseVideo", "button_red", "Close video", {0.5f, 0}, {135, 80}, {250, 90}, 28,
              std::move(onForfeit));
  prompt->SetActive(false);
  return prompt;
}

BannerView BuildBanner(GameObject* overlay, BannerPosition position, std::function<void()> onClick) {
  const bool top = position == BannerPosition::TopCenter;
  // The offset is half the height, inwards from the chosen edge: -40 at the top, 40 at the bottom.
  GameObject* root = Child(overlay, "BannerAd", {0.5f, top ? 1.f : 0.f},
                           {0, top ? -kBannerHeight / 2 : kBannerHeight / 2}, {0, kBannerHeight});
  // Replaces the point anchor set above. The width given there is 0, so the strip gets its width
  // only from anchors spanning x 0 to 1.
  root->transform().SetAnchors({0, top ? 1.f : 0.f}, {1, top ? 1.f : 0.f});  // the full width on every device
  engine::Image* background = Picture(root, "white", Color::White(), true);
  GameObject* text = overlay->scene()->CreateObject("Text", root);
  text->transform().Stretch();
  engine::Text* label = Label(text, "", 28, Color::Rgb(60, 64, 76));
  TapTarget(root, std::move(onClick));
  root->SetActive(false);
  return {root, background, label};
}

}  // namespace platform

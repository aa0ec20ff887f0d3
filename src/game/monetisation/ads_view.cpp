/*
 * Assembles the ad features of a scene and wires them together. BuildAds first makes sure the
 * MaxManager object with its ad service exists, then creates the dispatcher, the interstitial
 * rules, the video button state and the reward panel for this scene. The bottom bar is found or
 * created here and handed to AdsManager, which moves it later.
 */
#include "game/monetisation/ads_view.h"

#include "game/monetisation/ads_manager.h"
#include "game/monetisation/interstitials_manager.h"
#include "game/monetisation/max_manager.h"
#include "game/monetisation/video_buttons_state.h"
#include "game/monetisation/video_watched_effect.h"
#include "game/ui/ui_kit.h"
#include "platform/ads/ad_service_factory.h"
#include "platform/ads/local_ad_service.h"

using engine::Color;

namespace {

constexpr ui::Vec2 kBottomBarSize{720, 180};

// The ad layer is made once per process; a later scene finds it already there.
void BuildAdLayer(SceneRoots& roots) {
  if (MaxManager::Instance()) return;
  engine::GameObject* host = roots.scene.CreateObject("MaxManager");
  platform::AdMediation* service = platform::AddAdService(host, roots.options.ads);
  // The cast gives null for any other service, which then gets no overlay path.
  if (auto* local = dynamic_cast<platform::LocalAdService*>(service)) local->overlayPath = roots.overlay->Path();
  // MaxManager reads mediation in Init, called from its Start, so it has to be assigned before
  // that runs; its Awake does not use it.
  host->AddComponent<MaxManager>()->mediation = service;
}

// The bar of buttons along the bottom edge, raised above the banner once it shows.
engine::GameObject* BottomBar(SceneRoots& roots) {
  if (engine::GameObject* bar = roots.hud->Find("BottomElements")) return bar;
  engine::GameObject* bar = ui::Node(roots.hud, "BottomElements", ui::kBottom, {0, 0}, kBottomBarSize);
  // With the pivot on the lower edge, the anchored y is the height of that edge: 0 at rest, 90
  // when AdsManager raises the bar.
  bar->transform().pivot = {0.5f, 0};
  return bar;
}

void BuildVideoWatchedEffect(SceneRoots& roots) {
  engine::GameObject* panel = ui::Panel(roots.overlay, "VideoWatchedPanel", {600, 640}, "REWARD");
  engine::GameObject* window = panel->Find("Window");
  auto* effect =
      roots.scene.CreateObject("VideoWatchedEffect", roots.managers)->AddComponent<Features::VideoWatchedEffect>();
  effect->panel = panel;
  effect->icon =
      ui::AddImage(ui::Node(window, "Icon", ui::kCenter, {0, 90}, {200, 200}), "coin", Color::White(), false);
  effect->descriptionText =
      ui::TextNode(window, "DescriptionText", "", ui::kCenter, {0, -70}, {540, 120}, 34)->GetComponent<engine::Text>();
  // VideoTapper looks this button up by the path Window/CloseButton, so renaming either node cuts
  // it off from the button.
  engine::Button* close = ui::MarkAsClose(
      ui::ButtonNode(window, "CloseButton", "button_green", "CLAIM", ui::kBottom, {0, 90}, {300, 100}, 36));
  close->onClick.AddListener(effect, &Features::VideoWatchedEffect::OnClick_Close);
}

}  // namespace

void BuildAds(SceneRoots& roots) {
  BuildAdLayer(roots);

  engine::GameObject* adsObject = roots.scene.CreateObject("AdsManager", roots.managers);
  auto* ads = adsObject->AddComponent<AdsManager>();
  // Has to sit on the same object as AdsManager, because GiveReward finds it with GetComponent.
  adsObject->AddComponent<InterstitialsManager>();
  ads->bottomElementsRT = BottomBar(roots);

  roots.scene.CreateObject("VideoButtonsState", roots.managers)->AddComponent<Ads::VideoButtonsState>();
  BuildVideoWatchedEffect(roots);
}

Features::VideoNotAvailableBadge* AddVideoNotAvailableBadge(engine::GameObject* panel, engine::Vec2 position) {
  engine::GameObject* badge = ui::ImageNode(panel, "VideoNotAvailableBadge", "panel_dark", ui::kCenter, position,
                                            {420, 64}, Color{0, 0, 0, 0.75f});
  ui::NoHits(badge);
  ui::AddText(ui::Fill(badge, "Text"), "No video available right now", 28);
  // Starts hidden. The component goes on the panel instead of the badge, so that switching the
  // badge off does not switch off the component that controls it.
  badge->SetActive(false);
  auto* component = panel->AddComponent<Features::VideoNotAvailableBadge>();
  component->badge = badge;
  return component;
}

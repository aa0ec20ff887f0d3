/*
 * Builds the sharing feature: one manager object with the box spawner, Share and ShareReward, the
 * box template, and the two panels. Each panel builder wires its buttons to a component and stores
 * the panel's parts in that component's fields, so the component can reach them. The components
 * sit on the manager object and not on the panels, so hiding a panel does not switch them off.
 */
#include "game/services/sharing/sharing_view.h"

#include "engine/animator.h"
#include "game/board/hud/reward_effect_view.h"
#include "game/board/hud/ui_manager.h"
#include "game/board/locks/remove_box_and_make_cell_empty_on_click.h"
#include "game/services/service_animations.h"
#include "game/services/service_links.h"
#include "game/services/sharing/share.h"
#include "game/services/sharing/share_reward.h"
#include "game/services/sharing/sharing_box_spawner.h"
#include "game/ui/ui_kit.h"

using engine::Color;

namespace {

const Color kInk = Color::White();  // on the dark panel

engine::GameObject* SharingBoxTemplate(engine::Scene& scene) {
  engine::GameObject* t = scene.CreateTemplate("SharingBox");
  // No scale is set here: SharingBoxSpawner gives each box its boxScale after the drop, by default
  // 400 units times 0.35 = 140.
  t->transform().sizeDelta = {400, 400};
  ui::AddImage(t, "box_share");
  t->AddComponent<engine::Button>();
  t->AddComponent<engine::Animator>()->controller = kServiceBoxController;
  t->AddComponent<RemoveBoxAndMakeCellEmptyOnClick>();
  return t;
}

void BuildSharePanel(SceneRoots& roots, Share& share) {
  engine::GameObject* panel = ui::Panel(roots.panels, "SharePanel", {620, 1000}, "SHARE");
  panel->AddComponent<engine::Animator>()->controller = kServicePanelController;
  engine::GameObject* window = panel->Find("Window");
  engine::GameObject* frame = ui::ImageNode(window, "Frame", "photo_frame", ui::kTop, {0, -380}, {300, 500});
  ui::NoHits(frame);
  // The picture is 30 units smaller than its frame both ways, which leaves a border of 15 on each
  // side.
  engine::GameObject* picture = ui::ImageNode(frame, "ScreenshotImg", "white", ui::kCenter, {0, 0}, {270, 470});
  ui::NoHits(picture);
  // Screens differ in shape, so the picture keeps its own proportions inside the 270 by 470 area
  // rather than stretching to it.
  picture->GetComponent<engine::Image>()->preserveAspect = true;
  share.screenshotImg = picture->GetComponent<engine::Image>();
  share.descriptionText = ui::TextNode(window, "DescriptionText", "", ui::kBottom, {0, 250}, {560, 120}, 30, kInk)
                              ->GetComponent<engine::Text>();
  ui::ButtonNode(window, "ShareButton", "button_green", "SHARE", ui::kBottom, {0, 110}, {320, 100}, 40)
      ->onClick.AddListener(&share, &Share::OnClick_Share);
  ui::CloseButton(window, {-30, -30}, {70, 70})->onClick.AddListener(&share, &Share::OnClick_Close);
  share.sharePanel = panel;
  share.shareAnimator = panel->GetComponent<engine::Animator>();
  if (auto* ui = UIManager::Instance()) ui->allPanels.push_back(panel);
}

void BuildRewardPanel(SceneRoots& roots, ShareReward& reward) {
  engine::GameObject* panel = ui::Panel(roots.panels, "ShareRewardPanel", {560, 560}, "THANK YOU!");
  engine::GameObject* window = panel->Find("Window");
  engine::GameObject* coin = ui::ImageNode(window, "RewardCoin", "coin", ui::kCenter, {0, 70}, {160, 160});
  ui::NoHits(coin);
  reward.rewardCoin = coin;
  reward.rewardText =
      ui::TextNode(window, "RewardText", "", ui::kCenter, {0, -60}, {480, 70}, 44, Color::Rgb(255, 165, 0))
          ->GetComponent<engine::Text>();
  ui::MarkAsClose(
      ui::ButtonNode(window, "GetRewardButton", "button_green", "CLAIM", ui::kBottom, {0, 80}, {300, 100}, 38))
      ->onClick.AddListener(&reward, &ShareReward::OnClick_GetReward);
  reward.rewardPanel = panel;
  UIManager* ui = UIManager::Instance();
  // TotalCoinsGO comes from the UIManager, so the HUD has to be built before this; without a
  // UIManager the effect gets null.
  reward.rewardEffect = BuildRewardEffect(roots.overlay, "ShareRewardEffect", "coin",
                                          ui ? ui->TotalCoinsGO.get() : nullptr, {360, 640}, {175, 1220});
}

}  // namespace

void BuildSharing(SceneRoots& roots) {
  // Called here as well as in BuildRating, so neither builder depends on the other having run.
  RegisterServiceAnimations();
  engine::GameObject* host = roots.scene.CreateObject("SharingBoxSpawner", roots.managers);
  auto* spawner = host->AddComponent<SharingBoxSpawner>();
  // DropBox finds Share with GetComponent on its own object, so the spawner and Share have to sit
  // on the same host.
  auto* share = host->AddComponent<Share>();
  auto* reward = host->AddComponent<ShareReward>();
  spawner->sharingBoxPrefab = SharingBoxTemplate(roots.scene);
  const ServiceLinks links =
      ServiceLinks::From(SettingsFile::LoadForRun(roots.options.headless, {ServiceLinks::kConnectivityProbe}));
  spawner->connectivityProbe = links.connectivityProbe;
  share->MessageToShare = "Come and build the mightiest armory with me in Idle Armory! ";
  // Both store links take the same address, the game's one store page from the settings.
  share->linkToPlayMarket = links.storePage;
  share->linkToAppStore = links.storePage;
  BuildSharePanel(roots, *share);
  BuildRewardPanel(roots, *reward);
}

/*
 * Builds the scene objects behind the timed boosts and links them to each other and to objects
 * built earlier. The speed, coins and magnet managers go on an object of their own, while the
 * disco bomb's manager, rays and spawner go on the event boxes' object. The rays' movement is
 * registered as named clips first, and each ray's animator then refers to its clips by controller
 * name.
 */
#include "game/boosters/timed_boosts/timed_boosts_view.h"

#include "engine/animator.h"
#include "engine/tween.h"
#include "game/board/hud/reward_effect_view.h"
#include "game/board/hud/ui_manager.h"
#include "game/boosters/event_boxes/event_boxes_view.h"
#include "game/boosters/event_boxes/event_type.h"
#include "game/boosters/event_boxes/game_events.h"
#include "game/boosters/ticket_boosters/magnet_merge.h"
#include "game/boosters/tickets/tickets_view.h"
#include "game/boosters/timed_boosts/coins_box_manager.h"
#include "game/boosters/timed_boosts/disco_bomb_manager.h"
#include "game/boosters/timed_boosts/disco_bomb_spawner.h"
#include "game/boosters/timed_boosts/disco_rays_effect.h"
#include "game/boosters/timed_boosts/magnet_box_manager.h"
#include "game/boosters/timed_boosts/speed_boost_manager.h"
#include "game/ui/ui_kit.h"

using engine::Color;
using engine::GameObject;

namespace {

constexpr Color kGold = Color::Rgb(255, 214, 64);
constexpr ui::Vec2 kCoinCounter{175, 1220};
constexpr ui::Vec2 kFlightStart{360, 640};
// Half of the sweep: a ray turns from -35 to 35 degrees, 70 in all, in kSweepSeconds, so to and
// fro takes 2.4 s.
constexpr float kSweepDegrees = 35;
constexpr float kSweepSeconds = 1.2f;

void RegisterClips() {
  // Each ray sweeps to and fro from its foot; the second one starts on the other side.
  for (const auto& [controller, from] :
       {std::pair{"DiscoRay1", -kSweepDegrees}, std::pair{"DiscoRay2", kSweepDegrees}}) {
    // The clip runs long after this loop and its list are gone, so it captures its own copy of the
    // angle.
    const float start = from;
    engine::Animator::RegisterClip(controller, "Start", [start](GameObject& o) {
      // A clip started twice would leave two endless tweens pulling at the same rotation, so the
      // old one goes first.
      engine::DOKill(&o);
      o.transform().localRotation = start;
      // The loop count of -1 never ends by itself; Yoyo plays every second pass backwards, so the
      // ray swings without a jump.
      engine::DORotate(&o, -start, kSweepSeconds)->SetLoops(-1, engine::LoopType::Yoyo);
    });
    // The endless sweep must be killed before the ray can settle upright, which takes half a
    // second from whatever angle it has reached.
    engine::Animator::RegisterClip(controller, "Stop", [](GameObject& o) {
      engine::DOKill(&o);
      engine::DORotate(&o, 0, 0.5f);
    });
  }
}

// Makes one ray, hidden until the effect shows it. The controller must be one of the names used in
// RegisterClips, or the animator has no clips to play.
GameObject* Ray(GameObject* layer, const char* name, const char* controller, float x) {
  // Both the ray and its beam turn about the beam's foot.
  GameObject* ray = ui::Node(layer, name, ui::kBottom, {x, 200}, {300, 860});
  ray->transform().pivot = {0.5f, 0};
  ray->AddComponent<engine::Animator>()->controller = controller;
  GameObject* beam = ui::Fill(ray, "Beam");
  beam->transform().pivot = {0.5f, 0};
  ui::AddImage(beam, "disco_ray", Color::White(), false);
  ray->SetActive(false);
  return ray;
}

DiscoRays::DiscoRaysEffect* BuildRays(SceneRoots& roots, GameObject* host) {
  // Over the board, under the counters and panels.
  GameObject* layer = ui::Fill(roots.canvas, "DiscoRays");
  // The index right after the board's: with the board at 2 the layer goes to 3, and what stood
  // there moves up and still draws over it.
  layer->SetSiblingIndex(roots.board->GetSiblingIndex() + 1);
  auto* rays = host->AddComponent<DiscoRays::DiscoRaysEffect>();
  // The rays stand 200 to either side of the middle and start at opposite angles, so they move as
  // mirror images.
  rays->ray1 = Ray(layer, "Ray1", "DiscoRay1", -200);
  rays->ray2 = Ray(layer, "Ray2", "DiscoRay2", 200);
  rays->colors = {Color::Rgb(255, 93, 177), Color::Rgb(93, 225, 255), Color::Rgb(255, 228, 93),
                  Color::Rgb(141, 93, 255), Color::Rgb(120, 255, 140)};
  return rays;
}

// The reward effect gets both the coin counter's object, null without a UI manager, and the fixed
// point kCoinCounter.
void BuildCoinsBox(SceneRoots& roots, GameObject* host) {
  auto* coins = host->AddComponent<GameEvents::CoinsBoxManager>();
  if (auto* events = GameEvents::GameEvents::Instance()) events->coinsBoxManager = coins;
  const UIManager* uiManager = UIManager::Instance();
  RewardEffect* effect =
      BuildRewardEffect(roots.overlay, "CoinsBoxReward", "coin", uiManager ? uiManager->TotalCoinsGO.get() : nullptr,
                        kFlightStart, kCoinCounter);
  // The amount hangs under the effect's coin as its child, so it moves along with it. It starts
  // empty, as the sum isn't known at build time.
  coins->coinsRewardEffectText =
      ui::TextNode(effect->rewardCoinGO.get(), "AmountText", "", ui::kBottom, {0, -20}, {240, 40}, 28, kGold)
          ->GetComponent<engine::Text>();
  coins->coinsRewardEffect = effect;
}

// The disco bomb and its spawner share the event boxes' object, whose spawner places the box.
void BuildDiscoBomb(SceneRoots& roots) {
  GameObject* host = GameEventsObject(roots);
  auto* disco = host->AddComponent<GameEvents::DiscoBomb::DiscoBombManager>();
  disco->discoRaysEffect = BuildRays(roots, host);
  // StopEffect looks for the spawner with GetComponent on its own object, so the two must stay on
  // the same host; elsewhere the timer would not be started.
  auto* spawner = host->AddComponent<GameEvents::DiscoBomb::DiscoBombSpawner>();
  GameEvents::GameEvent* box =
      BoxTemplate(roots, "BoogieBombBox", GameEvents::EventType::BoogieBomb, "box_disco", true);
  box->Title = "DISCO BOMB";
  box->Description = "Faster game, double profit and disco lights!";
  box->WatchButtonText = "WATCH";
  box->DestroyButtonText = "NO, THANKS";
  spawner->boxPrefab = box;
}

}  // namespace

// RegisterClips comes before BuildDiscoBomb, whose rays name those clips.
void BuildTimedBoosts(SceneRoots& roots) {
  RegisterClips();
  GameObject* host = roots.scene.CreateObject("TimedBoosts", roots.managers);
  host->AddComponent<GameEvents::SpeedBoost::SpeedBoostManager>();
  BuildCoinsBox(roots, host);
  // The magnet is looked up once, here. The ticket boosters must have put it on the tickets object
  // by now, or the manager keeps a null ref.
  host->AddComponent<GameEvents::MagnetBoxManager>()->magnetMerge =
      TicketsObject(roots)->GetComponent<Tickets::MagnetMerge>();
  BuildDiscoBomb(roots);
}

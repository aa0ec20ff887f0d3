/*
 * Once per look, Update runs the habits in order of urgency: welcome-back panel, result screen,
 * double production, then prestige. A habit that returns true holds back the later ones, sometimes
 * without having tapped at all. Work that needs several taps, such as opening the prestige panel,
 * choosing a tab and pressing its button, is spread over successive looks, and each look decides
 * again from what the scene shows.
 */
#include "game/devtools/long_game_player.h"

#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "game/board/hud/ui_manager.h"
#include "game/board/state/game_manager.h"
#include "game/board/tutorial/tutorial_manager.h"
#include "game/boosters/double_production/double_coins_production.h"
#include "game/devtools/bot_finger.h"
#include "game/devtools/long_game_choices.h"
#include "game/devtools/scene_lookup.h"
#include "game/devtools/video_budget.h"
#include "game/monetisation/video_watched_effect.h"
#include "game/progression/offline/welcome_back.h"
#include "game/progression/prestige/gold_prestige.h"
#include "game/progression/prestige/prestige_effect.h"
#include "game/progression/prestige/stars_prestige.h"

namespace {

bool Shown(const engine::GameObject* o) { return o && o->activeInHierarchy(); }

bool Tap(engine::GameObject* target) { return BotFinger::Tap(target, LongGamePlayer::kPointerId); }

bool VideoOrMessageOnScreen() {
  if (RewardedAd() || InterstitialAd()) return true;
  const auto* message = Features::VideoWatchedEffect::Instance();
  return message && Shown(message->panel.get());
}

bool AllPanelsClosed() {
  const UIManager* ui = UIManager::Instance();
  return !ui || ui->AllPanelsClosed();
}

Prestige::GoldPrestige* Gold() { return engine::ActiveScene().FindObjectOfType<Prestige::GoldPrestige>(); }

}  // namespace

void LongGamePlayer::Update() {
  const float dt = engine::Time::unscaledDeltaTime();
  sinceLook_ += dt;
  if (sinceLook_ < lookEverySeconds) return;
  // The full interval is kept before the reset, because CollectWelcomeBack adds it to the time the
  // panel has been up.
  const float looked = sinceLook_;
  sinceLook_ = 0;
  // Leaving here also leaves welcomeShown_ untouched, so time spent behind a video or its message
  // does not count towards collecting.
  if (!TutorialManager::Finished() || VideoOrMessageOnScreen()) return;
  if (engine::Engine::Current().eventSystem().pointerCount() > 0) return;
  if (CollectWelcomeBack(looked) || CloseResultScreen()) return;
  if (KeepDoubleProduction()) return;
  PlayPrestige();
}

bool LongGamePlayer::CollectWelcomeBack(float looked) {
  WelcomeBack* wb = WelcomeBack::Instance();
  if (!wb) return false;
  if (wb->DoubledPanelShown()) return Tap(wb->DoubledPanel->Find("Window/CollectButton"));
  // The count restarts when a look finds the panel hidden. With looks about 1 s apart and a 2.5 s
  // wait, it reads 1, 2, 3, and the third look closes the panel.
  welcomeShown_ = wb->PanelShown() ? welcomeShown_ + looked : 0;
  if (!wb->PanelShown()) return false;
  if (welcomeShown_ >= collectAfterSeconds) Tap(wb->CloseButton.get());
  return true;
}

bool LongGamePlayer::CloseResultScreen() {
  Prestige::GoldPrestige* gold = Gold();
  Prestige::PrestigeEffect* effect = gold ? gold->prestigeEffect.get() : nullptr;
  if (!effect || !effect->effectShown) return false;
  // The effect may be up before it can be closed; returning true either way keeps the other habits
  // from tapping behind it.
  if (effect->canCloseEffect) Tap(effect->effectPanel.get());
  return true;
}

bool LongGamePlayer::KeepDoubleProduction() {
  DoubleCoinsProduction* x2 = DoubleCoinsProduction::Instance();
  if (!x2) return false;
  if (x2->PanelShown()) {
    if (!x2->IsActivated() && VideoBudget::AllowsVideo())
      return Tap(x2->DoubleProductionHUD->Find("Window/WatchButton"));
    return Tap(x2->DoubleProductionHUD->Find("Window/CloseButton"));
  }
  const UIManager* ui = UIManager::Instance();
  // The panel is opened only when a video may be watched, since without one the bot would just
  // close it again.
  if (x2->IsActivated() || !VideoBudget::AllowsVideo() || !AllPanelsClosed() || !ui) return false;
  engine::GameObject* group = ui->DoubleCoinsProductionButtonGO.get();
  return group && Tap(group->Find("Button"));
}

void LongGamePlayer::PlayPrestige() {
  Prestige::GoldPrestige* gold = Gold();
  Prestige::StarsPrestige* stars = Prestige::StarsPrestige::Instance();
  const GameManager* gm = GameManager::Instance();
  if (!gold || !stars || !gm) return;
  // The confirmation is answered before the choices are weighed again, so a destroy already begun
  // is carried through.
  if (Shown(gold->areYouSurePanel.get())) {
    Tap(gold->areYouSurePanel->Find("Window/DestroyButton"));
    return;
  }
  // The gain is read from a stored field on the next line, so it has to be recalculated first or
  // the choice would rest on an old value.
  gold->CalculateGoldAfterPrestige();  // what the panel shows
  const int32_t gained = gold->goldAfterPrestige;
  const Prestige::TankPrestige* next = stars->NextTank();
  if (LongGameChoices::PrestigePays(gained, gm->TotalGold)) {
    Destroy(*gold);
    return;
  }
  if (next && LongGameChoices::TankPays(*next, stars->GetXFactor(), gm->TotalGold, gained)) {
    BuildTank(*gold);
    return;
  }
  // When neither choice pays, the panel is closed, as an open panel would hold back the habits
  // that wait for a clear screen.
  if (gold->PanelShown()) Tap(gold->prestigePanel->Find("Window/CloseButton"));
}

bool LongGamePlayer::OpenPrestigePanel(Prestige::GoldPrestige& gold) {
  if (gold.PanelShown()) return true;
  if (AllPanelsClosed()) Tap(gold.prestigeButton.get());
  // False is returned even when the tap succeeds; the caller carries on in a later look, once the
  // panel is up.
  return false;
}

void LongGamePlayer::BuildTank(Prestige::GoldPrestige& gold) {
  if (!OpenPrestigePanel(gold)) return;
  engine::GameObject* window = gold.prestigePanel->Find("Window");
  engine::GameObject* tanks = window->Find("TanksView");
  // The build button is pressed only with its tab showing; otherwise this look goes into switching
  // tabs.
  if (!Shown(tanks)) {
    Tap(window->Find("TanksTab"));
    return;
  }
  Tap(tanks->Find("BuildButton"));
}

void LongGamePlayer::Destroy(Prestige::GoldPrestige& gold) {
  if (!OpenPrestigePanel(gold)) return;
  engine::GameObject* window = gold.prestigePanel->Find("Window");
  if (!Shown(window->Find("GunsView"))) {
    Tap(window->Find("GunsTab"));
    return;
  }
  Tap(window->Find("GunsView/DestroyButton"));
}

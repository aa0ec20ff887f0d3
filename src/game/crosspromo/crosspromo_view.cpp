/*
 * Sets up cross-promotion for a scene when the settings give a base address. Each such build wires
 * a panel of app cards to the settings window of that scene, then creates the kit object only if
 * no manager exists yet. The kit outlives scene loads, so its settings, device description and
 * link opener are those of the build that created it.
 */
#include "game/crosspromo/crosspromo_view.h"

#include "engine/application.h"
#include "engine/engine.h"
#include "game/crosspromo/more_games_panel.h"
#include "game/crosspromo/more_games_spots.h"
#include "game/crosspromo/promo_settings.h"
#include "game/crosspromo/quarn_manager.h"
#include "game/ui/ui_kit.h"

namespace {

// Returns a reference to the pointer itself, so the setter can assign through it. The value is
// copied into the manager when the kit is created, so an opener set after that does not reach the
// existing manager.
platform::LinkOpener*& Opener() {
  static platform::LinkOpener* opener = nullptr;
  return opener;
}

// The desktop is neither phone nor Android: the kit uses the second id, and the device profile
// chooses between a phone and a tablet.
QuarnDevice DesktopDevice(const SceneRoots& roots, const PromoSettings& settings) {
  QuarnDevice d;
  d.model = roots.options.tablet ? "iPad (desktop tablet profile)" : "iPhone (desktop phone profile)";
  d.android = false;
  d.screenWidth = engine::Screen::width;
  d.screenHeight = engine::Screen::height;
  d.dpi = engine::Screen::dpi;
  d.locale = platform::LocaleInfo::Current();  // the run's one region: --region, else the locale
  d.udidPrefix = settings.udidPrefix;
  return d;
}

// The settings panel's "More games" entry opens the panel of app cards: a button of its own, or the
// entry already there (which otherwise opens the store's list of the maker's games).
void BuildMoreGamesEntry(SceneRoots& roots) {
  engine::GameObject* window = roots.panels->Find("SettingsPanel/Window");
  if (!window) return;
  engine::GameObject* panel = ui::Panel(roots.panels, "MoreGamesPanel", {600, 760}, "More games");
  engine::GameObject* box = panel->Find("Window");
  auto* entry = panel->AddComponent<MoreGamesPanel>();
  entry->panel = panel;
  for (int i = 0; i < MoreGamesPanel::kCards; ++i) {
    // Each card sits 170 below the previous one, at -170, -340 and -510; with a height of 150 that
    // leaves a gap of 20.
    engine::Button* card = ui::ButtonNode(box, "Card" + std::to_string(i), "panel_dark", "", ui::kTop,
                                          {0, -170.f - 170.f * i}, {520, 150});
    ui::ImageNode(card->gameObject(), "Icon", "", {0, 0.5f}, {85, 0}, {120, 120});
    ui::TextNode(card->gameObject(), "Title", "", {0, 0.5f}, {330, 0}, {340, 100}, 32);
    const size_t index = static_cast<size_t>(i);
    engine::Ref<MoreGamesPanel> ref = entry;
    // The index is captured by value because the loop variable is gone by the time of a click, and
    // the Ref is tested before the panel component is called.
    card->onClick.AddListener([ref, index] {
      if (ref) ref->OnClick_Card(index);
    });
    card->gameObject()->SetActive(false);
    entry->cards.push_back(card->gameObject());
  }
  ui::CloseButton(box, {-30, -30}, {70, 70})->onClick.AddListener(entry, &MoreGamesPanel::OnClick_Close);
  panel->SetActive(false);
  engine::GameObject* existing = window->Find("MoreGamesButton");
  // An entry already in the window is reused; the result is null if that object has no Button.
  engine::Button* button = existing ? existing->GetComponent<engine::Button>()
                                    : ui::ButtonNode(window, "MoreGamesButton", "button_orange", "More games",
                                                     ui::kCenter, {0, -232}, {420, 76}, 32);
  if (!button) return;
  // Clears what a reused button did before, otherwise one click would run both the old action and
  // the opening of the panel.
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener(entry, &MoreGamesPanel::OnClick_Open);
}

}  // namespace

void SetCrossPromoLinkOpener(platform::LinkOpener* opener) { Opener() = opener; }

void BuildCrossPromo(SceneRoots& roots) {
  const PromoSettings settings =
      PromoSettings::From(SettingsFile::LoadForRun(roots.options.headless, {PromoSettings::kBaseURL}));
  if (!settings.enabled()) return;
  BuildMoreGamesEntry(roots);
  // This check comes after the entry is built: the entry belongs to the scene's own panels and is
  // needed again, while a second kit must not be made.
  if (QuarnManager::Existing()) return;
  engine::GameObject* kit = roots.scene.CreateObject("QuarnKit");
  engine::DontDestroyOnLoad(kit);
  auto* manager = kit->AddComponent<QuarnManager>();
  manager->baseURL = settings.baseURL;
  manager->androidAppID = settings.androidAppID;
  manager->appleAppID = settings.appleAppID;
  manager->storePageURL = settings.storePageURL;
  manager->device = DesktopDevice(roots, settings);
  manager->drawVideoFrames = !roots.options.headless;
  manager->linkOpener = Opener();
  kit->AddComponent<MoreGamesSpots>()->manager = manager;
}

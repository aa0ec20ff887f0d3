#include "game/crosspromo/crosspromo_view.h"

#include "engine/application.h"
#include "engine/engine.h"
#include "game/crosspromo/more_games_spots.h"
#include "game/crosspromo/promo_link_opener.h"
#include "game/crosspromo/promo_settings.h"
#include "game/crosspromo/quarn_manager.h"

namespace {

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
  d.locale = platform::LocaleInfo::FromEnvironment();
  d.udidPrefix = settings.udidPrefix;
  return d;
}

}  // namespace

void SetCrossPromoLinkOpener(platform::LinkOpener* opener) { Opener() = opener; }

void BuildCrossPromo(SceneRoots& roots) {
  if (QuarnManager::Instance()) return;
  const PromoSettings settings = PromoSettings::From(SettingsFile::Load());
  if (!settings.enabled()) return;
  engine::GameObject* kit = roots.scene.CreateObject("QuarnKit");
  engine::DontDestroyOnLoad(kit);
  auto* manager = kit->AddComponent<QuarnManager>();
  manager->baseURL = settings.baseURL;
  manager->androidAppID = settings.androidAppID;
  manager->appleAppID = settings.appleAppID;
  manager->storePageURL = settings.storePageURL;
  manager->device = DesktopDevice(roots, settings);
  manager->drawVideoFrames = !roots.options.headless;
  if (!Opener()) {
    static PromoLinkOpener fallback;
    Opener() = &fallback;
  }
  manager->linkOpener = Opener();
  kit->AddComponent<MoreGamesSpots>()->manager = manager;
}

/*
 * Puts each service component on an object of its own under the managers root; the
 * AnalyticsManager made here is the one BuildConsent later hands to the privacy notice.
 */
#include "game/services/analytics_view.h"

#include "game/services/analytics_manager.h"
#include "game/services/embra_manager.h"
#include "game/services/palzo_analytics_manager.h"
#include "game/services/play_time.h"

void BuildAnalytics(SceneRoots& roots) {
  roots.scene.CreateObject("AnalyticsManager", roots.managers)->AddComponent<AnalyticsManager>();
  roots.scene.CreateObject("EmbraManager", roots.managers)->AddComponent<EmbraManager>();
  roots.scene.CreateObject("PalzoAnalyticsManager", roots.managers)->AddComponent<Palzo::PalzoAnalyticsManager>();
  roots.scene.CreateObject("PlayTime", roots.managers)->AddComponent<PlayTime>();
}

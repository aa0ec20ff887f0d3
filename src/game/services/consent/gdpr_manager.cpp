/*
 * Shows the privacy notice, holds the game's time while it is open and stores the player's
 * agreement. ShowPanel and OnClick_OK are a pair: the first hides the tutorial's next button and
 * takes a hold on the game speed, the second undoes both. ShouldAskConsent only answers whether
 * the notice is due; showing it is left to the caller.
 */
#include "game/services/consent/gdpr_manager.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/store/prefs.h"
#include "engine/time.h"
#include "game/board/save/stored_value.h"
#include "game/board/state/game_speed.h"
#include "game/services/analytics_manager.h"
#include "game/services/consent/gdpr_localization.h"
#include "game/services/service_links.h"
#include "platform/locale/locale_info.h"
#include "platform/url/link_opener.h"

namespace {
void Fill(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->text = value;
}
void Report(const engine::Ref<AnalyticsManager>& analytics, AnalyticsEvent e) {
  // The assigned manager comes first, then the shared instance; with neither, the event is
  // dropped.
  if (AnalyticsManager* a = analytics ? analytics.get() : AnalyticsManager::Instance()) a->SendEvent(e);
}
}  // namespace

void GDPRManager::Awake() {
  if (privacyRulesAddress.empty()) privacyRulesAddress = ServiceLinks::From(SettingsFile::Load()).privacyRules;
}

bool GDPRManager::ShouldAskConsent() const {
  if (ReadStoredFlag(kAgreedKey)) return false;
  // The region must equal a listed code exactly, so an empty or lower-case region means no
  // question. Britain is listed as both "UK" and "GB".
  const std::string& region = platform::LocaleInfo::Current().region;
  return std::find(gdpr_zones.begin(), gdpr_zones.end(), region) != gdpr_zones.end();
}

std::string GDPRManager::LanguageCode(std::string_view language, std::string_view region) {
  // Either a matching language or a matching region is enough, and the order of the tests settles
  // conflicts: language "fr" with region "DE" gives "DE", and "en" with "IT" gives "IT".
  auto is = [&](std::string_view lang, std::string_view code) {
    return language == lang || region.find(code) != std::string_view::npos;
  };
  if (is("de", "DE")) return "DE";
  if (is("fr", "FR")) return "FR";
  if (is("it", "IT")) return "IT";
  if (is("es", "ES")) return "ES";
  return "EN";
}

void GDPRManager::ShowPanel() {
  // The button's state is recorded only when the panel was closed. A second call while it is open
  // would find the button already hidden, and OK would then leave it hidden for good.
  if (!panel || !panel->activeSelf()) nextButtonWasShown_ = nextButtonInTutorial && nextButtonInTutorial->activeSelf();
  Show(nextButtonInTutorial, false);
  Show(panel, true);
  const platform::LocaleInfo& locale = platform::LocaleInfo::Current();
  const GDPRLanguage& texts = GDPRLocalization::Localization().at(LanguageCode(locale.language, locale.region));
  Fill(title, texts.Title);
  Fill(description, texts.Description);
  Fill(linkDescription, texts.LinkDescription);
  Fill(confirm, texts.Confirm);
  Report(analyticsManager, AnalyticsEvent::GDPR_HUD_open);
  if (auto* speed = GameSpeed::Instance()) speed->Hold(SpeedReason::ConsentNotice, this, {.timeScale = 0});
}

void GDPRManager::OnClick_OK() {
  engine::Prefs::SetInt(kAgreedKey, 1);
  Show(panel, false);
  // Must name the same reason as the hold in ShowPanel, or the time scale of 0 would stay in
  // force.
  if (auto* speed = GameSpeed::Instance()) speed->Release(SpeedReason::ConsentNotice);
  // Back as it was: a button the tutorial had hidden stays hidden.
  Show(nextButtonInTutorial, nextButtonWasShown_);
  Report(analyticsManager, AnalyticsEvent::GDPR_HUD_pressOK);
}

void GDPRManager::OnClick_LinkToRules() { platform::LinkOpener::Current().Open(privacyRulesAddress); }

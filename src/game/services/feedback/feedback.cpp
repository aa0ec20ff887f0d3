/*
 * Opens the contact and other-games pages and composes the feedback mail as a mailto link. Awake
 * fills the addresses from the settings and clears a support address that fails the check, which
 * is how SendEmail learns that mail is off. EmailBody gathers the game state and device lines, and
 * MyEscapeURL encodes them for the link.
 */
#include "game/services/feedback/feedback.h"

#include <sys/utsname.h>

#include <cctype>

#include "engine/application.h"
#include "engine/log.h"
#include "engine/store/prefs.h"
#include "game/board/save/stored_value.h"
#include "game/board/state/game_manager.h"
#include "game/board/state/utilities.h"
#include "game/boosters/tickets/tickets.h"
#include "game/services/service_links.h"
#include "platform/url/link_opener.h"
#include "platform/url/url_escape.h"

namespace {

std::string OperatingSystem() {
  utsname names{};
  if (uname(&names) != 0) return "Linux";
  return std::string(names.sysname) + " " + names.release;
}

std::string DeviceModel() {
  // The profile depends on the diagonal alone: 6.9 inches reads as a phone, 7 as a tablet.
  return std::string("Desktop, ") + (engine::Screen::DiagonalInches() >= 7 ? "tablet" : "phone") + " profile";
}

std::string ScreenResolution() {
  // The rate is the game's target frame rate, not one measured on the display, as in "1920 x 1080
  // @ 60Hz".
  return std::to_string(engine::Screen::width) + " x " + std::to_string(engine::Screen::height) + " @ " +
         std::to_string(engine::Application::targetFrameRate) + "Hz";
}

// An address that cannot add fields of its own to the mail link.
bool IsPlainAddress(const std::string& address) {
  // There must be text on both sides of the "@", so "@host" and "name@" both fail.
  const size_t at = address.find('@');
  if (at == std::string::npos || at == 0 || at + 1 == address.size()) return false;
  // Characters such as "?", "&" and "%" are rejected because they have a meaning of their own in a
  // mailto link.
  for (char c : address)
    if (!std::isalnum(static_cast<unsigned char>(c)) && std::string_view("@._+-").find(c) == std::string_view::npos)
      return false;
  return address.find('@', at + 1) == std::string::npos;
}

}  // namespace

void Feedback::Awake() {
  const ServiceLinks links = ServiceLinks::From(SettingsFile::Load());
  // An address set before Awake is kept; the settings fill only the empty ones.
  if (supportEmail.empty()) supportEmail = links.supportEmail;
  if (contactPage.empty()) contactPage = links.contactPage;
  if (moreGames.empty()) moreGames = links.moreGames;
  if (!supportEmail.empty() && !IsPlainAddress(supportEmail)) {
    engine::Log::Error("The support address is not a plain e-mail address; feedback mail is off");
    supportEmail.clear();
  }
}

void Feedback::OpenFeedbackPage() { platform::LinkOpener::Current().Open(contactPage); }

void Feedback::OnClick_MoreGames() { platform::LinkOpener::Current().Open(moreGames); }

std::string Feedback::MyEscapeURL(std::string_view text) {
  std::string escaped = platform::EscapeUrl(text);
  std::string out;
  // Form encoding writes a space as "+", which mail programs show as a plus sign, so each "+" left
  // after escaping becomes "%20".
  for (char c : escaped) out += c == '+' ? std::string("%20") : std::string(1, c);
  return out;
}

std::string Feedback::EmailBody() const {
  const GameManager* gm = GameManager::Instance();
  // A missing count reads as 0 and a negative one is raised to 0.
  const int32_t tickets = std::max(0, StoredInt(Tickets::Tickets::kCountKey).value_or(0));
  // The leading blank lines leave room for the player's message above the details. Without a game
  // manager the amounts are written as 0.
  return "\n\n\n\n\nSystem info:" + OperatingSystem() +
         "\nGun Parts:" + Utilities::NiceCurrencyFormat(gm ? gm->TotalGold : 0, 2) +
         "\nTanks:" + Utilities::NiceCurrencyFormat(gm ? gm->TotalStars : 0, 2) +
         "\nCurrent Coins:" + Utilities::NiceCurrencyFormat(gm ? gm->TotalCoins : 0, 2) +
         "\nTickets: " + std::to_string(tickets) + "\nApp version:" + (versionText ? versionText->text : "") +
         "\nDevice:" + DeviceModel() + "\nDevice resulution:" + ScreenResolution();
}

void Feedback::SendEmail() {
  if (supportEmail.empty()) {
    engine::Log::Warning("No support address for the feedback mail");
    return;
  }
  // The address goes in unescaped, which is why Awake checks it. The subject and body are escaped
  // so that a line break or "&" in them cannot end their field.
  const std::string link =
      "mailto:" + supportEmail + "?subject=" + MyEscapeURL(kSubject) + "&body=" + MyEscapeURL(EmailBody());
  platform::LinkOpener::Current().Open(link);
}

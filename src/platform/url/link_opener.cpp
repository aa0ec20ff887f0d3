/*
 * Decides which addresses may be opened and which opener gets them. Callers ask Current(), which
 * gives the opener set through Use(), or else a desktop one built on the first call.
 * IsOpenableAddress is the check the openers share.
 */
#include "platform/url/link_opener.h"

#include <algorithm>
#include <cctype>

#include "engine/log.h"
#include "platform/url/xdg_link_opener.h"

namespace platform {

namespace {
LinkOpener* g_chosen = nullptr;

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  return std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char p, char t) { return std::tolower(static_cast<unsigned char>(t)) == p; });
}
}  // namespace

bool IsOpenableAddress(std::string_view address) {
  const bool controlFree = std::none_of(address.begin(), address.end(),
                                        [](char c) { return std::iscntrl(static_cast<unsigned char>(c)) != 0; });
  return controlFree && (StartsWithNoCase(address, "https://") || StartsWithNoCase(address, "http://") ||
                         StartsWithNoCase(address, "mailto:"));
}

bool LinkOpener::OpenFile(const std::filesystem::path& file) {
  engine::Log::Warning("This opener cannot show files: " + file.string());
  return false;
}

LinkOpener& LinkOpener::Current() {
  static XdgLinkOpener desktop;
  return g_chosen ? *g_chosen : desktop;
}

void LinkOpener::Use(LinkOpener* opener) { g_chosen = opener; }

}  // namespace platform

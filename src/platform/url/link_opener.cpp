#include "platform/url/link_opener.h"

#include <algorithm>
#include <cctype>

namespace platform {

namespace {
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  return std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}
}  // namespace

bool IsOpenableAddress(std::string_view address) {
  const bool controlFree = std::none_of(address.begin(), address.end(),
                                        [](char c) { return std::iscntrl(static_cast<unsigned char>(c)) != 0; });
  return controlFree && (StartsWithNoCase(address, "https://") || StartsWithNoCase(address, "http://") ||
                         StartsWithNoCase(address, "mailto:"));
}

}  // namespace platform

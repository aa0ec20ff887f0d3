/*
 * Tests a region code against a fixed upper-case list; the comparison is exact, so "DE" passes and
 * "de" does not.
 */
#include "platform/consent/consent_region.h"

#include <algorithm>
#include <array>

namespace platform {

bool IsConsentRegion(std::string_view region) {
  // The United Kingdom is listed under both GB and UK.
  static constexpr std::array<std::string_view, 33> kRegions = {
      "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT", "LV", "LT",
      "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "IS", "LI", "NO", "GB", "UK", "CH"};
  return std::find(kRegions.begin(), kRegions.end(), region) != kRegions.end();
}

}  // namespace platform

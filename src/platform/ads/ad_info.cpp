/*
 * Turns ad formats and ad records into the text used in reports and logs.
 */
#include "platform/ads/ad_info.h"

#include "engine/number_text.h"

namespace platform {

const char* AdFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Rewarded:
      return "REWARDED";
    case AdFormat::Interstitial:
      return "INTER";
    case AdFormat::Banner:
      return "BANNER";
  }
  // Reached only for a value outside the enum, since each enumerator returns above.
  return "";
}

std::string AdInfo::Description() const {
  return "[AdInfo adUnitIdentifier: " + adUnitIdentifier + ", adFormat: " + adFormat + ", networkName: " + networkName +
         ", placement: " + placement + ", revenue: " + engine::FormatGeneral15(revenue) + "]";
}

}  // namespace platform

#pragma once
// The device key and click ids never reach a log line: the kit's lines pass through here, which
// hides the key wherever it stands and the value of every id parameter of an address or a form.
#include <string>
#include <string_view>

class QuarnLogMask {
 public:
  static constexpr std::string_view kHidden = "***";

  // The device key of this run; hidden as it is and as an address carries it.
  static void Hide(const std::string& secret);
  static std::string Apply(std::string_view line);
  // "udid", and any name ending in "click_id" or "clickid", in any letter case.
  static bool IsIdName(std::string_view name);
};

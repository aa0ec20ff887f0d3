/*
 * Escapes text byte by byte and puts an escaped id into an address template.
 */
#include "platform/url/url_escape.h"

#include <cctype>

namespace platform {

std::string EscapeUrl(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += ch;
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      // High four bits first, then the low four: "/" is 0x2F and becomes "%2F".
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string FillAppId(std::string_view addressTemplate, std::string_view appId) {
  static constexpr std::string_view kSlot = "{app_id}";
  std::string out(addressTemplate);
  const std::string escaped = EscapeUrl(appId);
  // The search resumes after the inserted text; an empty id just removes the slot.
  for (size_t at = out.find(kSlot); at != std::string::npos; at = out.find(kSlot, at + escaped.size()))
    out.replace(at, kSlot.size(), escaped);
  return out;
}

}  // namespace platform

#pragma once
// Escaping text for a link: form encoding, where a space becomes "+" and every byte outside
// letters, digits and "-_.~" becomes %XX.
#include <string>
#include <string_view>

namespace platform {

std::string EscapeUrl(std::string_view text);
// Fills every "{app_id}" of an address template with the escaped id.
std::string FillAppId(std::string_view addressTemplate, std::string_view appId);

}  // namespace platform

// Finds DejaVu Sans on the system: Debian's usual place first, then fontconfig's fc-match.
#pragma once

#include <optional>
#include <string>

namespace desktop {

// The regular or bold font file, or nullopt when the system has none.
std::optional<std::string> FindDejaVuSans(bool bold);

}  // namespace desktop

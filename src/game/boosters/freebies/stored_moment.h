#pragma once
// A wall-clock moment kept in the store as the end of a wait. Read back, it is capped at one full
// period from now, so a clock moved back never lengthens the wait; an unreadable text means no wait.
#include <optional>
#include <string_view>

#include "engine/date_time.h"

namespace Features {

// nullopt when the key is absent or its text unreadable (logged with `what`).
std::optional<engine::DateTime> ReadStoredEnd(std::string_view key, engine::TimeSpan period, std::string_view what);
void StoreEnd(std::string_view key, engine::DateTime end);

}  // namespace Features

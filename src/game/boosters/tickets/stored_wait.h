#pragma once
// The end of a wall-clock wait kept in the store as a stored date-time text.
#include <optional>
#include <string_view>

#include "engine/date_time.h"

// The stored end, brought back to at most `period` from now (a clock moved back never lengthens a
// wait). Nothing when the key is absent; an unreadable text is logged and gives nothing: no wait.
std::optional<engine::DateTime> ReadStoredWaitEnd(std::string_view key, engine::TimeSpan period);
// Stores now + `period` as a local moment and returns it.
engine::DateTime StoreWaitEnd(std::string_view key, engine::TimeSpan period);

#pragma once
// How the ads of a run behave: the local service as a player meets it, at once (bots and benchmarks
// do not sit through countdowns), without fill, failing at random; or scripted by a test.
#include <optional>
#include <string_view>

namespace platform {

enum class AdMode { Normal, Instant, None, Flaky, Scripted };

// "normal", "instant", "none", "flaky" or "scripted"; nullopt for anything else.
std::optional<AdMode> ParseAdMode(std::string_view name);
std::string_view AdModeName(AdMode mode);

}  // namespace platform

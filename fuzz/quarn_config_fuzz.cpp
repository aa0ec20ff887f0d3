// Feeds arbitrary bytes to the promotion server's configuration reader. Seeds: fuzz/corpus/quarn_config/.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/crosspromo/quarn_config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string problem;
  const auto body = Quarn::ParseConfigBody(text, &problem);
  // A refusal always says why; an accepted reply survives its own round trip through the cache.
  if (!body && problem.empty()) __builtin_trap();
  if (body) {
    const auto again = Quarn::ParseMyConfig(Quarn::WriteMyConfig(body->results), &problem);
    if (!again || again->interstitials.size() != body->results.interstitials.size() ||
        again->natives.size() != body->results.natives.size())
      __builtin_trap();
  }
  return 0;
}

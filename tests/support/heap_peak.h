#pragma once
// The most heap a piece of code holds at once, counted through AddressSanitizer's allocation hooks,
// so the C libraries' allocations count too. Only sanitized builds can count.
#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>

#if defined(__SANITIZE_ADDRESS__)
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                              void (*free_hook)(const volatile void*));
size_t __sanitizer_get_allocated_size(const volatile void* p);
}
#endif

namespace heap_peak {

inline std::atomic<long long> held{0};
inline std::atomic<long long> most{0};

inline void OnMalloc(const volatile void*, size_t size) {
  const long long now = held += static_cast<long long>(size);
  long long seen = most.load();
  while (now > seen && !most.compare_exchange_weak(seen, now)) {
  }
}

// The most bytes `run` held at once above what was held before it; nullopt when this build cannot count.
inline std::optional<long long> Of(const std::function<void()>& run) {
#if defined(__SANITIZE_ADDRESS__)
  static const bool installed = __sanitizer_install_malloc_and_free_hooks(
      OnMalloc, [](const volatile void* p) { held -= static_cast<long long>(__sanitizer_get_allocated_size(p)); });
  if (!installed) return std::nullopt;
  held = 0;
  most = 0;
  run();
  return most.load();
#else
  run();
  return std::nullopt;
#endif
}

}  // namespace heap_peak

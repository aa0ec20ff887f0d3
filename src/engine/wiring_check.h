#pragma once
// A rule that asks for a one-of-a-kind component takes the silent path when the scene has none. In
// debug builds, while a whole scene is watched, each such ask is noted so that a test can fail on a
// scene that forgot to build one; release builds note nothing.
#include <string>
#include <typeinfo>
#include <vector>

namespace engine::wiring {

// Starts or stops noting missing instances; a whole scene is watched once it is built.
void Watch(bool on);
// The classes asked for and missing since the last call, each once, by readable name.
std::vector<std::string> TakeMissing();

#ifdef NDEBUG
inline void NoteMissing(const std::type_info&) {}
#else
void NoteMissing(const std::type_info& type);
#endif

// The instance held by `ref`, noting its class as missing when it is empty.
template <class T, class R>
T* Expect(const R& ref) {
  T* instance = ref.get();
  if (!instance) NoteMissing(typeid(T));
  return instance;
}

}  // namespace engine::wiring

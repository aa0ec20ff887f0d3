/*
 * Collects the names of missing types in a list shared by the whole process: NoteMissing adds to
 * it only while watching is on, and TakeMissing hands it over.
 */
#include "engine/wiring_check.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace engine::wiring {
namespace {

bool watching = false;
std::vector<std::string> missing;

#ifndef NDEBUG
std::string ReadableName(const std::type_info& type) {
  int status = 0;
  // The demangled name is allocated with malloc, hence the free deleter.
  std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   &std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}
#endif

}  // namespace

void Watch(bool on) { watching = on; }

std::vector<std::string> TakeMissing() {
  std::vector<std::string> out;
  // The swap empties the shared list, so a class still missing can be reported again.
  out.swap(missing);
  return out;
}

#ifndef NDEBUG
void NoteMissing(const std::type_info& type) {
  if (!watching) return;
  std::string name = ReadableName(type);
  if (std::find(missing.begin(), missing.end(), name) == missing.end()) missing.push_back(std::move(name));
}
#endif

}  // namespace engine::wiring

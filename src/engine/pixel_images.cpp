/*
 * Keeps run-time pictures by sprite name in one process-wide map; replacing one swaps its image
 * and raises its version.
 */
#include "engine/pixel_images.h"

#include <map>

namespace engine {

namespace {

std::map<std::string, PixelImages::Entry, std::less<>>& Table() {
  static std::map<std::string, PixelImages::Entry, std::less<>> table;
  return table;
}

// One counter serves all names, so a picture removed and set again gets a higher version, not a
// repeat of 1.
uint64_t NextVersion() {
  static uint64_t version = 0;
  return ++version;
}

}  // namespace

std::string PixelImages::SpriteName(std::string_view key) { return std::string(kPrefix) + std::string(key); }

void PixelImages::Set(std::string_view sprite, PixelImage image) {
  Entry& e = Table()[std::string(sprite)];
  e.image = std::make_shared<const PixelImage>(std::move(image));
  e.version = NextVersion();
}

void PixelImages::Remove(std::string_view sprite) {
  auto it = Table().find(sprite);
  if (it != Table().end()) Table().erase(it);
}

// The pointer holds until that name is removed; a later Set changes the entry in place.
const PixelImages::Entry* PixelImages::Find(std::string_view sprite) {
  auto it = Table().find(sprite);
  return it == Table().end() ? nullptr : &it->second;
}

size_t PixelImages::count() { return Table().size(); }

}  // namespace engine

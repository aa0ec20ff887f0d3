/*
 * Numbers textures from one counter shared by the whole program and keeps the number in the
 * texture's SDL user data, which must therefore hold nothing else.
 */
#include "desktop/texture_tag.h"

#include <atomic>

namespace desktop {

namespace {
std::atomic<uint64_t> lastTag{0};
}  // namespace

void TagTexture(SDL_Texture* texture) {
  // Counting before use makes the first tag 1, which leaves 0 for untagged.
  if (texture) SDL_SetTextureUserData(texture, reinterpret_cast<void*>(static_cast<uintptr_t>(++lastTag)));
}

uint64_t TextureTag(SDL_Texture* texture) {
  return texture ? static_cast<uint64_t>(reinterpret_cast<uintptr_t>(SDL_GetTextureUserData(texture))) : 0;
}

}  // namespace desktop

// Every texture the renderer draws carries a number of its own, new whenever its pixels change, so
// a frame can tell a texture apart from a new one made at the same address or filled anew.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace desktop {

// Gives the texture a number no texture had before.
void TagTexture(SDL_Texture* texture);
// Its number; 0 for a texture never tagged.
uint64_t TextureTag(SDL_Texture* texture);

}  // namespace desktop

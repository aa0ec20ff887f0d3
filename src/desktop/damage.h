// Where two frames' drawings differ: the pixels of every item drawn in one and not alike in the
// other, gathered into a few rectangles. Items matched in order keep their stacking, so any pixel
// outside these rectangles is drawn alike by both frames.
#pragma once

#include <SDL.h>

#include <vector>

#include "desktop/draw_list.h"

namespace desktop {

// How the screen changes from `before` to `after`: the bounds of every item not matched, in either.
std::vector<SDL_Rect> Compare(const DrawList& before, const DrawList& after);

// Makes a few areas that never overlap out of the rectangles: two that overlap or lie close are
// joined when their common box wastes few pixels, otherwise the overlap is cut out of one of them,
// so a frame redraws no pixel twice and few that did not change. More than `most` areas become
// their common bounding box.
std::vector<SDL_Rect> Gather(std::vector<SDL_Rect> rects, size_t most);

}  // namespace desktop

#include "desktop/damage.h"

#include <algorithm>
#include <optional>

namespace desktop {

namespace {

// How far ahead a frame looks for an item the other frame moved, added or removed.
constexpr size_t kLookAhead = 48;
// Two areas whose common box wastes no more than this share of it, and no more than this many
// pixels, are drawn as one; past that a second area costs less than the pixels between them.
constexpr double kJoinWaste = 0.3;
constexpr long long kMostWastedPixels = 8192;
// Past this many changed rectangles a frame changed nearly everywhere: their common box is drawn.
constexpr size_t kMostRects = 160;

// The digest rejects most differing items cheaply; SameAs then compares the fields, so a digest
// collision is not taken for equality.
bool Same(const DrawItem& a, const DrawItem& b) { return a.digest == b.digest && a.SameAs(b); }

// The distance from `from` to the next item of `list` like `item`, within the look-ahead.
std::optional<size_t> Ahead(const DrawList& list, size_t from, const DrawItem& item) {
  // The caller passes the index after its own, so the result counts the items to step over, its
  // current one included.
  const size_t end = std::min(list.size(), from + kLookAhead);
  for (size_t k = from; k < end; ++k)
    if (Same(list[k], item)) return k - from + 1;
  return std::nullopt;
}

long long Area(const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; }

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect u;
  SDL_UnionRect(&a, &b, &u);
  return u;
}

SDL_Rect Bounds(const std::vector<SDL_Rect>& rects) {
  SDL_Rect all = rects.front();
  for (const SDL_Rect& r : rects) all = Union(all, r);
  return all;
}

bool Joinable(const SDL_Rect& a, const SDL_Rect& b) {
  const long long whole = Area(Union(a, b));
  SDL_Rect both;
  const long long shared = SDL_IntersectRect(&a, &b, &both) ? Area(both) : 0;
  const long long wasted = whole - Area(a) - Area(b) + shared;
  return wasted <= kMostWastedPixels && static_cast<double>(wasted) <= kJoinWaste * static_cast<double>(whole);
}

// The parts of `r` outside `hole`, which overlaps it: up to four bands.
std::vector<SDL_Rect> Outside(const SDL_Rect& r, const SDL_Rect& hole) {
  SDL_Rect in;
  SDL_IntersectRect(&r, &hole, &in);
  std::vector<SDL_Rect> parts;
  auto add = [&parts](int x, int y, int w, int h) {
    if (w > 0 && h > 0) parts.push_back({x, y, w, h});
  };
  add(r.x, r.y, r.w, in.y - r.y);                           // above
  add(r.x, in.y + in.h, r.w, r.y + r.h - (in.y + in.h));    // below
  add(r.x, in.y, in.x - r.x, in.h);                         // left
  add(in.x + in.w, in.y, r.x + r.w - (in.x + in.w), in.h);  // right
  return parts;
}

// Joins every two areas worth joining, until no two are.
void Join(std::vector<SDL_Rect>& rects) {
  for (bool joined = true; joined;) {
    joined = false;
    for (size_t a = 0; a < rects.size(); ++a) {
      for (size_t b = a + 1; b < rects.size();) {
        if (!Joinable(rects[a], rects[b])) {
          ++b;
          continue;
        }
        rects[a] = Union(rects[a], rects[b]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(b));
        joined = true;
      }
    }
  }
}

// The areas with each overlap cut out of the later one, so no two overlap; nothing when that
// would make more than `most`.
std::optional<std::vector<SDL_Rect>> Cut(const std::vector<SDL_Rect>& rects, size_t most) {
  std::vector<SDL_Rect> apart;
  for (const SDL_Rect& r : rects) {
    std::vector<SDL_Rect> pieces{r};
    for (const SDL_Rect& kept : apart) {
      std::vector<SDL_Rect> left;
      for (const SDL_Rect& piece : pieces) {
        if (!SDL_HasIntersection(&piece, &kept)) {
          left.push_back(piece);
          continue;
        }
        const std::vector<SDL_Rect> outside = Outside(piece, kept);
        left.insert(left.end(), outside.begin(), outside.end());
      }
      pieces = std::move(left);
    }
    apart.insert(apart.end(), pieces.begin(), pieces.end());
    if (apart.size() > most) return std::nullopt;
  }
  return apart;
}

}  // namespace

std::vector<SDL_Rect> Compare(const DrawList& before, const DrawList& after) {
  std::vector<SDL_Rect> changed;
  size_t i = 0, j = 0;
  while (i < before.size() && j < after.size()) {
    if (Same(before[i], after[j])) {
      ++i, ++j;
      continue;
    }
    const std::optional<size_t> removed = Ahead(before, i + 1, after[j]);
    const std::optional<size_t> added = Ahead(after, j + 1, before[i]);
    // With A B C before and A C after, C is found one step ahead of B, so only B's bounds are
    // reported. The nearer match wins, and a tie counts as removal.
    if (removed && (!added || *removed <= *added)) {
      for (size_t k = 0; k < *removed; ++k) changed.push_back(before[i++].bounds);
    } else if (added) {
      for (size_t k = 0; k < *added; ++k) changed.push_back(after[j++].bounds);
    } else {
      changed.push_back(before[i++].bounds);
      changed.push_back(after[j++].bounds);
    }
  }
  for (; i < before.size(); ++i) changed.push_back(before[i].bounds);
  for (; j < after.size(); ++j) changed.push_back(after[j].bounds);
  return changed;
}

std::vector<SDL_Rect> Gather(std::vector<SDL_Rect> rects, size_t most) {
  std::erase_if(rects, [](const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; });
  if (rects.empty()) return rects;
  if (rects.size() > kMostRects) return {Bounds(rects)};
  Join(rects);
  std::optional<std::vector<SDL_Rect>> apart = Cut(rects, most);
  if (!apart) return {Bounds(rects)};
  return *apart;
}

}  // namespace desktop

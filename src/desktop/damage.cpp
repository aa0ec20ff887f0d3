/*
 * Finds where two draw lists differ and merges those places into few rectangles. Compare walks
 * both lists in step, skips equal items, and at a mismatch looks ahead in each list for the nearer
 * place where they match again, reporting the bounds of the items it passes. Gather takes such a
 * raw list, which may hold empty or overlapping rectangles.
 */
#include "desktop/damage.h"

#include <algorithm>
#include <optional>

namespace desktop {

namespace {

// How far ahead a frame looks for an item the other frame moved, added or removed.
constexpr size_t kLookAhead = 48;
// Two areas whose common box wastes no more than this share of it are drawn as one.
constexpr double kJoinWaste = 0.3;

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

// Two 10x10 squares 2 apart waste 20 of 220 and join; 10 apart they waste 100 of 300 and stay
// separate.
bool Joinable(const SDL_Rect& a, const SDL_Rect& b) {
  if (SDL_HasIntersection(&a, &b)) return true;
  const long long whole = Area(Union(a, b));
  return static_cast<double>(whole - Area(a) - Area(b)) <= kJoinWaste * static_cast<double>(whole);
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
  // A grown rectangle may now reach one already passed over, so passes repeat until none joins;
  // each join shortens the list, so this ends.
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
  if (rects.size() > most) {
    SDL_Rect all = rects.front();
    for (const SDL_Rect& r : rects) all = Union(all, r);
    rects.assign(1, all);
  }
  return rects;
}

}  // namespace desktop

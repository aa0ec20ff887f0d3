/*
 * Maps a source path to a log category. LogCategoryOf strips the path down to its project part,
 * picks the longest table row that covers it, and falls back to the name of the file's folder. The
 * same table supplies the list of known categories, so a new row reaches both the lookup and the
 * name check.
 */
#include "engine/log_category.h"

#include <algorithm>
#include <array>
#include <vector>

namespace engine {
namespace {

// Rows need no sorting for the lookup, which compares lengths, but their order sets the order of
// LogCategories.
struct CategoryRow {
  std::string_view path;  // a folder or a file without its extension, below src/
  std::string_view category;
};

// One row per folder that writes lines; a row covers its subfolders unless a longer row names them.
constexpr std::array kCategoryRows{
    CategoryRow{"app", "app"},
    CategoryRow{"desktop", "desktop"},
    CategoryRow{"engine", "engine"},
    CategoryRow{"engine/store", "save"},
    CategoryRow{"engine/ui", "ui"},
    CategoryRow{"engine/web", "web"},
    CategoryRow{"game/board", "board"},
    CategoryRow{"game/board/save", "save"},
    CategoryRow{"game/boosters", "boosters"},
    CategoryRow{"game/config", "config"},
    CategoryRow{"game/crosspromo", "promo"},
    CategoryRow{"game/devtools", "devtools"},
    CategoryRow{"game/monetisation", "ads"},
    CategoryRow{"game/progression", "progression"},
    CategoryRow{"game/scene", "scene"},
    CategoryRow{"game/services", "services"},
    CategoryRow{"game/ui", "ui"},
    CategoryRow{"platform/ads", "ads"},
    CategoryRow{"platform/analytics", "analytics"},
    CategoryRow{"platform/consent", "consent"},
    CategoryRow{"platform/locale", "locale"},
    CategoryRow{"platform/media", "media"},
    CategoryRow{"platform/notifications", "notifications"},
    CategoryRow{"platform/process", "process"},
    CategoryRow{"platform/share", "share"},
    CategoryRow{"platform/social", "social"},
    CategoryRow{"platform/url", "links"},
    CategoryRow{"platform/widgets", "ui"},
};

// The part of `file` below the last "src/", "tests/" or "bench/" folder, without the extension.
std::string_view ProjectPath(std::string_view file) {
  // Stays 0 when no root folder is found, and the whole path is then used.
  std::size_t start = 0;
  for (const std::string_view root : {"src/", "tests/", "bench/"}) {
    for (std::size_t at = file.find(root); at != std::string_view::npos; at = file.find(root, at + 1)) {
      // The root must be a full folder name: "mysrc/" does not count.
      const bool wholeName = at == 0 || file[at - 1] == '/' || file[at - 1] == '\\';
      // The furthest match of the three roots wins: "/home/src/proj/src/engine/store/a.cpp"
      // becomes "engine/store/a".
      if (wholeName) start = std::max(start, at + root.size());
    }
  }
  std::string_view path = file.substr(start);
  const std::size_t slash = path.rfind('/');
  const std::size_t dot = path.rfind('.');
  // A dot before the last slash belongs to a folder name and is no extension, so "a.b/c" stays
  // whole.
  if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash)) path = path.substr(0, dot);
  return path;
}

// The match must end at a folder boundary: "engine/ui" covers "engine/ui/button" but not
// "engine/uikit/button".
bool Covers(std::string_view row, std::string_view path) {
  return path.starts_with(row) && (path.size() == row.size() || path[row.size()] == '/');
}

// The name of the folder holding the file at `path`, or the path itself at the top.
std::string_view OwnFolder(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return path;
  const std::string_view folder = path.substr(0, slash);
  // Without another slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name:
  // "tools/x" gives "tools", and "a/tools/x" gives "tools" as well.
  return folder.substr(folder.rfind('/') + 1);
}

}  // namespace

// For "game/board/save/x" both "game/board" and "game/board/save" match, and the longer one gives
// "save". The fallback returns a view into `sourceFile`, so that text must outlive the result; a
// __builtin_FILE() literal does.
std::string_view LogCategoryOf(std::string_view sourceFile) {
  const std::string_view path = ProjectPath(sourceFile);
  const CategoryRow* best = nullptr;
  for (const CategoryRow& row : kCategoryRows)
    if (Covers(row.path, path) && (!best || row.path.size() > best->path.size())) best = &row;
  return best ? best->category : OwnFolder(path);
}

std::span<const std::string_view> LogCategories() {
  // Built once and kept for the life of the program, so the returned span stays valid. Categories
  // shared by several rows, such as "save", "ui" and "ads", keep only their first place.
  static const std::vector<std::string_view> categories = [] {
    std::vector<std::string_view> names;
    for (const CategoryRow& row : kCategoryRows)
      if (std::find(names.begin(), names.end(), row.category) == names.end()) names.push_back(row.category);
    return names;
  }();
  return categories;
}

// False for kAllLogCategories, which is no row, and for folder names that come only from the
// fallback.
bool IsLogCategory(std::string_view name) {
  const auto names = LogCategories();
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace engine

/*
 * Turns configuration data into a placement's fields and decides when the placement can be shown.
 * EvaluateReadiness sets ready once the needed media paths are filled in, and callbacks added
 * before that wait in readyCallback.
 */
#include "game/crosspromo/quarn_placement.h"

#include <algorithm>
#include <array>
#include <cctype>

std::optional<QuarnPlacement::QuarnPlacementType> QuarnPlacement::TypeFromLayout(std::string_view layout) {
  std::string upper(layout);
  // std::toupper needs a value in the unsigned char range, hence the lambda's parameter type;
  // "app_page" becomes "APP_PAGE".
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  static constexpr std::array<std::pair<std::string_view, QuarnPlacementType>, 5> kNames = {{
      {"FULLSCREEN", QuarnPlacementType::FULLSCREEN},
      {"APP_PAGE", QuarnPlacementType::APP_PAGE},
      {"EMBED", QuarnPlacementType::EMBED},
      {"NATIVE", QuarnPlacementType::NATIVE},
      {"SQUARE", QuarnPlacementType::SQUARE},
  }};
  for (const auto& [text, type] : kNames)
    if (upper == text) return type;
  return std::nullopt;
}

QuarnPlacement::AppInfos QuarnPlacement::InfosFrom(const Quarn::AppEntry& app) {
  AppInfos i;
  i.title = app.title;
  i.link = app.link;
  i.impression_link = app.impression_link;
  i.storeId = app.storeId;
  i.developer = app.developer;
  i.version = app.version;
  i.rating = app.rating;
  i.ratingCount = app.ratingCount;
  i.description = app.description;
  return i;
}

bool QuarnPlacement::HasAllMedia() const {
  // The icon is required even when it has no address; the other media count only when they have
  // one.
  if (iconPath.empty()) return false;
  if (!portraitURL.empty() && portraitPath.empty()) return false;
  if (!landscapeURL.empty() && landscapePath.empty()) return false;
  if (!videoURL.empty() && videoPath.empty()) return false;
  return true;
}

void QuarnPlacement::EvaluateReadiness() {
  if (ready || !HasAllMedia()) return;
  ready = true;
  // The list is moved out and ready is already true, so a callback that adds another has it run at
  // once instead of changing the vector being walked.
  std::vector<std::function<void()>> callbacks = std::move(readyCallback);
  readyCallback.clear();
  for (auto& callback : callbacks)
    if (callback) callback();
}

void QuarnPlacement::AddReadyCallback(std::function<void()> callback) {
  if (!callback) return;
  if (ready) {
    callback();
    return;
  }
  readyCallback.push_back(std::move(callback));
}

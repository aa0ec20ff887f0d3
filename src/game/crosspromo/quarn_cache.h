#pragma once
// The last configuration the server sent, kept in the preference store under "quarnnatives".
#include <optional>
#include <string_view>

#include "game/crosspromo/quarn_config.h"

class QuarnCache {
 public:
  static constexpr std::string_view kKey = "quarnnatives";

  // nullopt when nothing readable is stored (an unreadable entry is logged and left alone).
  std::optional<Quarn::MyConfig> LoadPreviousConfig() const;
  // Stores the configuration and writes the store to disk.
  void WriteCurrentConfig(const Quarn::MyConfig& config);
};

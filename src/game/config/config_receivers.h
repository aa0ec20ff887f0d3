#pragma once
// Which component takes each tuning key, in the order the values are applied: how a value is set and
// how the component's current value is read back.
#include <span>
#include <string>
#include <string_view>

namespace Configuration {

class ConfigHandler;

struct Reading {
  std::string_view key;
  std::string_view text;
  bool fromTest;
};

struct Receiver {
  std::string_view key;
  int step;
  // Null for a key no component takes.
  void (*apply)(ConfigHandler&, const Reading&);
  std::string (*read)(const ConfigHandler&);
  // False for the keys an A/B test cannot change.
  bool fromTests = true;
};

std::span<const Receiver> Receivers();
const Receiver* FindReceiver(std::string_view key);

}  // namespace Configuration

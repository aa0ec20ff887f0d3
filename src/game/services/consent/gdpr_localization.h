#pragma once
// The in-game privacy notice's texts in its five languages.
#include <map>
#include <string>

struct GDPRLanguage {
  std::string Title;
  std::string Description;
  std::string LinkDescription;
  std::string Confirm;
};

class GDPRLocalization {
 public:
  // "EN", "DE", "FR", "IT", "ES".
  static const std::map<std::string, GDPRLanguage>& Localization();
};

#pragma once
// Device facts for the promotion server and the kit's local file names.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/locale/locale_info.h"

// What the kit knows of the device it runs on; the scene fills it from the platform.
struct QuarnDevice {
  std::string uniqueDeviceId = "n/a";  // the platform's identifier, "n/a" when it gives none
  std::string model;
  bool android = false;
  int screenWidth = 720;
  int screenHeight = 1280;
  float dpi = 320;
  platform::LocaleInfo locale;
  std::string udidPrefix = "QK";  // the kit's prefix of generated device keys
};

class QuarnTools {
 public:
  static constexpr std::string_view kFolder = ".QuarnTemp";
  static constexpr std::string_view kUdidKey = "udid";

  // The device key: the platform's identifier, else a generated key stored under "udid" and reused.
  static std::string GetUDID(const QuarnDevice& device);
  static bool IsTablet(const QuarnDevice& device);
  static std::string GetLanguage(const QuarnDevice& device);
  static std::string GetCountry(const QuarnDevice& device);
  static bool IsLandscape();
  static bool IsAndroid(const QuarnDevice& device) { return device.android; }

  // The kit's name for a downloaded address: a hash of the whole address and its checked extension,
  // so no address can name a file outside the kit's folder or share another address's file.
  static std::string LocalNameFromURL(std::string_view url);
  // The kit's folder (created when missing) + LocalNameFromURL.
  static std::filesystem::path FilenameFromURL(std::string_view url);
  static std::filesystem::path Folder();
  // The lower-case extension of the address's last path segment when it is a known media type.
  static std::string MediaExtension(std::string_view url);
};

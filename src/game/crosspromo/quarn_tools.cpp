/*
 * Answers questions about the device for the promotion server and turns media addresses into local
 * file paths. The device facts come from the QuarnDevice passed in, with fallbacks where a value
 * is absent or not recognised. A generated device key is the one value kept between runs, in the
 * engine's preferences. File naming goes from MediaExtension through LocalNameFromURL to
 * FilenameFromURL, so one address maps to the same path on every run, which is how the manager
 * finds cached files again.
 */
#include "game/crosspromo/quarn_tools.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "engine/application.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/store/prefs.h"
#include "game/board/save/stored_value.h"
#include "game/crosspromo/quarn_logs.h"

namespace {

// The languages the promotion server knows, as ISO 639-1 codes.
const std::set<std::string, std::less<>>& KnownLanguages() {
  static const std::set<std::string, std::less<>> codes = {
      "af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo", "fi",
      "fr", "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "no", "nb",
      "pl", "pt", "ro", "ru", "sr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi"};
  return codes;
}

std::string Sha256Hex(std::string_view text) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_sha256(), nullptr);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < length; ++i) {
    // Each byte gives two digits, high half first: 0x3c becomes "3" and then "c". A SHA-256 digest
    // of 32 bytes thus makes 64 characters.
    out += kHex[digest[i] >> 4];
    out += kHex[digest[i] & 15];
  }
  return out;
}

std::string GeneratedKey(const std::string& prefix) {
  static constexpr std::string_view kChars = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string key = prefix;
  // Adds 32 characters drawn from the 62 in the table, so the prefix "QK" leads to a key of 34.
  for (int i = 0; i < 32; ++i) key += kChars[static_cast<size_t>(engine::Random::Range(0, 62))];
  return key;
}

}  // namespace

std::string QuarnTools::GetUDID(const QuarnDevice& device) {
  if (!device.uniqueDeviceId.empty() && device.uniqueDeviceId != "n/a") return device.uniqueDeviceId;
  std::string stored = ReadStoredText(kUdidKey, "");
  if (stored.empty()) {
    stored = GeneratedKey(device.udidPrefix);
    engine::Prefs::SetString(std::string(kUdidKey), stored);
  }
  return stored;
}

// The model name decides for Apple devices; other devices need the Android flag and a positive
// dpi, which also keeps the division valid. The diagonal then decides: 1200 x 1920 at 320 dpi is
// 3.75 x 6 inches, about 7.1 across, so a tablet, while 720 x 1280 gives about 4.6.
bool QuarnTools::IsTablet(const QuarnDevice& device) {
  if (device.model.find("iPhone") != std::string::npos) return false;
  if (device.model.find("iPad") != std::string::npos) return true;
  if (!device.android || device.dpi <= 0) return false;
  const double w = device.screenWidth / device.dpi, h = device.screenHeight / device.dpi;
  const double inches = std::sqrt(w * w + h * h);
  QuarnLogs::Log("Getting device inches: " + std::to_string(inches), QuarnLogs::LogLevel::ALL_EVENTS);
  return inches > 6.5;
}

std::string QuarnTools::GetLanguage(const QuarnDevice& device) {
  // Three characters are kept, not two, so that the three-letter codes below can be recognised and
  // "fil" is not mistaken for "fi"; it falls back to "en".
  std::string code = device.locale.language.substr(0, std::min<size_t>(device.locale.language.size(), 3));
  std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::tolower(c); });
  if (code == "sh" || code == "hbs") return "sr";  // Serbo-Croatian
  if (code == "zho" || code == "chi") return "zh";
  if (code.size() == 2 && KnownLanguages().contains(code)) return code;
  return "en";
}

std::string QuarnTools::GetCountry(const QuarnDevice& device) {
  const std::string& region = device.locale.region;
  if (region.empty()) return "US";
  return region.size() >= 3 ? region.substr(0, 2) : region;
}

bool QuarnTools::IsLandscape() { return engine::Screen::width > engine::Screen::height; }

std::string QuarnTools::MediaExtension(std::string_view url) {
  std::string_view path = url;
  if (auto scheme = path.find("://"); scheme != std::string_view::npos) {
    path.remove_prefix(scheme + 3);
    const auto slash = path.find('/');
    // The host name is dropped so that its last dot cannot pass for an extension; an address with
    // only a host leaves nothing.
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash);
  }
  // The query and fragment go before the last slash is sought, since they may contain slashes and
  // dots themselves. "/ads/pic.PNG?v=1.2" gives ".png".
  path = path.substr(0, path.find_first_of("?#"));
  const auto lastSlash = path.find_last_of("/\\");
  std::string_view segment = lastSlash == std::string_view::npos ? path : path.substr(lastSlash + 1);
  const auto dot = segment.find_last_of('.');
  if (dot == std::string_view::npos) return "";
  std::string ext(segment.substr(dot + 1));
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  static const std::set<std::string, std::less<>> known = {"png", "jpg", "jpeg", "gif",  "webp", "bmp",
                                                           "mp4", "m4v", "mov",  "webm", "mkv"};
  return known.contains(ext) ? "." + ext : "";
}

std::string QuarnTools::LocalNameFromURL(std::string_view url) { return Sha256Hex(url) + MediaExtension(url); }

std::filesystem::path QuarnTools::Folder() {
  std::filesystem::path folder = engine::DataFolder::Get() / std::string(kFolder);
  // A failure is logged, not thrown, and the path is returned all the same.
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) engine::Log::Error("Cannot create the promotion folder " + folder.string() + ": " + ec.message());
  return folder;
}

std::filesystem::path QuarnTools::FilenameFromURL(std::string_view url) { return Folder() / LocalNameFromURL(url); }

/*
 * Keeps unreserved characters and writes other bytes as '%' and two hex digits, so "a b" becomes
 * "a%20b".
 */
#include "game/crosspromo/url_encode.h"

#include <cctype>

std::string UrlEncode(std::string_view value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : value) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

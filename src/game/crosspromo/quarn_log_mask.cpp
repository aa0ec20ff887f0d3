/*
 * Masks a log line in two passes: Apply first replaces each registered string, then hides the
 * value after "=" wherever the name is that of an id. The registered strings live in one set for
 * the whole process, so Hide has to run before the first line that carries the key.
 */
#include "game/crosspromo/quarn_log_mask.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "game/crosspromo/url_encode.h"

namespace {

std::set<std::string>& Secrets() {
  static std::set<std::string> secrets;
  return secrets;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.'; }
// Where a value ends in an address, a form, or the JSON text of a reply.
bool EndsValue(char c) {
  return std::string_view("&#,;\"')<>").find(c) != std::string_view::npos ||
         std::isspace(static_cast<unsigned char>(c));
}

void ReplaceAll(std::string& text, const std::string& what) {
  if (what.empty()) return;
  // The search goes on behind the inserted mask, so the mask itself is not searched again and the
  // loop ends even if the text to hide occurs in it.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + QuarnLogMask::kHidden.size()))
    text.replace(at, what.size(), QuarnLogMask::kHidden);
}

// Every "name=value" whose name is an id gets its value hidden.
std::string HideIdValues(std::string text) {
  // The name is found by walking back from each "=". In "a?udid=42&x=1" the walk stops at "?", the
  // value ends at "&", and the result is "a?udid=***&x=1".
  for (size_t eq = text.find('='); eq != std::string::npos; eq = text.find('=', eq + 1)) {
    size_t start = eq;
    while (start > 0 && IsNameChar(text[start - 1])) --start;
    if (!QuarnLogMask::IsIdName(std::string_view(text).substr(start, eq - start))) continue;
    size_t end = eq + 1;
    while (end < text.size() && !EndsValue(text[end])) ++end;
    // An empty value stays empty, so the log still shows that nothing was sent.
    if (end == eq + 1) continue;
    text.replace(eq + 1, end - eq - 1, QuarnLogMask::kHidden);
  }
  return text;
}

}  // namespace

void QuarnLogMask::Hide(const std::string& secret) {
  if (secret.empty()) return;
  Secrets().insert(secret);
  Secrets().insert(UrlEncode(secret));
}

bool QuarnLogMask::IsIdName(std::string_view name) {
  const std::string lower = Lower(name);
  return lower == "udid" || lower.ends_with("click_id") || lower.ends_with("clickid");
}

std::string QuarnLogMask::Apply(std::string_view line) {
  std::string text(line);
  for (const std::string& secret : Secrets()) ReplaceAll(text, secret);
  return HideIdValues(std::move(text));
}

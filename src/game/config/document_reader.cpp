/*
 * Accepts or refuses a configuration document as a whole. ReadDocument first runs SyntaxRefusal,
 * which checks the size, NUL bytes and, in a streaming pass, repeated keys and long texts; only a
 * text that passes is parsed into a tree, whose A/B tests TestsRefusal then checks. The first
 * reason found is the one given. ValueText turns single values into text, and the test ids are
 * compared in that form.
 */
#include "game/config/document_reader.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "engine/log.h"

namespace Configuration {
namespace {

using nlohmann::json;

// Counts UTF-8 characters by skipping continuation bytes, those of the form 10xxxxxx: the two
// bytes C3 A9 count once.
size_t Characters(std::string_view text) {
  return static_cast<size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// "line L, column C" of the byte at `index` (the end of the text when past it), both from 1.
std::string Position(std::string_view text, size_t index) {
  index = std::min(index, text.size());
  const std::string_view before = text.substr(0, index);
  const size_t lineStart = before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
  const size_t line = 1 + static_cast<size_t>(std::count(before.begin(), before.end(), '\n'));
  return "line " + std::to_string(line) + ", column " + std::to_string(index - lineStart + 1);
}

// The reader's own words for what went wrong, without its codes, its position or the raw bytes
// it last read.
std::string Cause(const std::string& what) {
  std::string cause = what;
  // The order matters: the position stands at the start only once the bracketed code is gone. Each
  // prefix is cut through its separator, "] " or ": ", and the tail from "; last read: " goes
  // last.
  if (cause.starts_with("[json.exception.")) cause.erase(0, cause.find("] ") + 2);
  if (cause.starts_with("parse error at line ")) cause.erase(0, cause.find(": ") + 2);
  if (const size_t lastRead = cause.find("; last read: "); lastRead != std::string::npos) cause.erase(lastRead);
  return engine::Shortened(cause);
}

// Walks the document once for what the JSON reader lets through: a key given twice in one object,
// an overlong text, and every syntax error with where it is.
class StrictnessCheck : public nlohmann::json_sax<json> {
 public:
  explicit StrictnessCheck(std::string_view text) : text_(text) {}

  std::string refusal;

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_array(size_t) override { return true; }
  bool end_array() override { return true; }
  bool start_object(size_t) override {
    // A fresh set for each object, so the same name may appear in nested or neighbouring objects.
    keys_.emplace_back();
    return true;
  }
  bool end_object() override {
    keys_.pop_back();
    return true;
  }
  bool key(string_t& name) override {
    lastKey_ = name;
    if (keys_.back().insert(name).second) return true;
    return Refuse("the key " + engine::Quoted(name) + " appears twice in one object");
  }
  bool string(string_t& value) override {
    const size_t characters = Characters(value);
    if (characters <= kMaxTextChars) return true;
    const std::string where = lastKey_ ? " under " + engine::Quoted(*lastKey_) : std::string();
    return Refuse("the text" + where + " has " + std::to_string(characters) + " characters, over " +
                  std::to_string(kMaxTextChars));
  }
  bool parse_error(size_t position, const std::string&, const json::exception& error) override {
    // The reader's position counts the bytes consumed, so the offending byte is one before it; 0
    // stays 0.
    return Refuse("not JSON at " + Position(text_, position == 0 ? 0 : position - 1) + ": " + Cause(error.what()));
  }

 private:
  bool Refuse(std::string reason) {
    refusal = std::move(reason);
    // False stops the JSON reader, so the first refusal is not overwritten by a later one.
    return false;
  }

  std::string_view text_;
  std::vector<std::set<std::string>> keys_;  // one set for each object open around the reader
  std::optional<std::string> lastKey_;
};

std::string SyntaxRefusal(std::string_view text) {
  if (text.size() > kMaxDocumentBytes) return "it is over " + std::to_string(kMaxDocumentBytes) + " bytes";
  // The JSON reader takes a NUL for the end of the text, and would read what stands before it.
  if (const size_t nul = text.find('\0'); nul != std::string_view::npos)
    return "not JSON at " + Position(text, nul) + ": a NUL byte";
  StrictnessCheck check(text);
  json::sax_parse(text, &check);
  return check.refusal;
}

std::string TestsRefusal(const json& document) {
  const auto tests = document.find("ABTests");
  if (tests == document.end() || !tests->is_array()) return {};
  if (tests->size() > kMaxTests)
    return "it has " + std::to_string(tests->size()) + " A/B tests, over " + std::to_string(kMaxTests);
  std::set<std::string> ids;
  for (const json& test : *tests) {
    if (!test.is_object() || !test.contains("id")) continue;
    // Ids are compared as text, so the number 7 and the text "7" are duplicates. An id without a
    // text form is passed over.
    const std::optional<std::string> id = ValueText(test.at("id"));
    if (id && !ids.insert(*id).second) return "the A/B test id " + engine::Quoted(*id) + " appears twice";
  }
  return {};
}

}  // namespace

DocumentReading ReadDocument(std::string_view text) {
  DocumentReading reading;
  reading.refusal = SyntaxRefusal(text);
  if (!reading.refusal.empty()) return reading;
  reading.document = json::parse(text, nullptr, false);
  if (!reading.document.is_object()) {
    reading.refusal = "not a JSON object";
    return reading;
  }
  // The tree stays filled even when its tests are refused, so callers must look at the refusal
  // first.
  reading.refusal = TestsRefusal(reading.document);
  return reading;
}

void LogRefusedDocument(std::string_view origin, std::string_view refusal) {
  const std::string named = origin.empty() ? std::string() : std::string(origin) + " ";
  engine::Log::Warning("Configuration document " + named + "refused: " + std::string(refusal) + "; nothing changed");
}

std::optional<std::string> ValueText(const json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
  if (value.is_number_integer()) return value.dump();
  if (value.is_number_float()) {
    const double d = value.get<double>();
    // The limit is tested first, because casting a double beyond long long is undefined. Whole
    // values lose their fraction mark, so 2.0 gives "2", while 4.5 is written as JSON writes it.
    if (std::abs(d) < 1e15 && d == static_cast<double>(static_cast<long long>(d)))
      return std::to_string(static_cast<long long>(d));
    return value.dump();
  }
  return std::nullopt;
}

}  // namespace Configuration

/*
 * Turns a game's stored values into a text code that can be copied, and reads such a code back. On
 * the way out the values are filtered, written as JSON, compressed, put into base64 and given a
 * checksum. DecodeSaveCode undoes these steps in reverse and stops at the first one that fails,
 * with a sentence saying why. The stored keys list decides in both directions which keys and kinds
 * may pass. Nothing here writes to the store; the result is a plain SaveCode.
 */
#include "game/scene/save_code.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/number_text.h"
#include "engine/store/prefs_backups.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/save/save.h"
#include "game/progression/collection/rarity.h"
#include "game/scene/stored_keys.h"

namespace {

using nlohmann::json;

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Eight hex digits hold the 32 bits of the CRC; FromHex8 refuses any other length.
constexpr std::size_t kChecksumDigits = 8;

// Packs three bytes into 24 bits and writes them as four letters of six bits each. A last group of
// n bytes gives n + 1 letters and is filled up with '='. For example "Ma" is the block 0x4D6100,
// whose first three values 19, 22 and 4 give "TWE=".
std::string Base64(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
    uint32_t block = 0;
    for (std::size_t j = 0; j < 3; ++j) block = block << 8 | (j < n ? static_cast<unsigned char>(bytes[i + j]) : 0u);
    for (std::size_t j = 0; j < 4; ++j) out += j <= n ? kAlphabet[block >> (18 - 6 * j) & 63] : '=';
  }
  return out;
}

// Nothing for text that is not base64; a length that is no multiple of four is a code cut short.
std::optional<std::string> FromBase64(std::string_view text, bool& cut) {
  cut = text.size() % 4 != 0;
  if (cut) return std::nullopt;
  std::string out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    uint32_t block = 0;
    int pads = 0;
    for (std::size_t j = 0; j < 4; ++j) {
      const char c = text[i + j];
      const std::size_t value = kAlphabet.find(c);
      // Padding only at the very end, and never more than two.
      if (c == '=' && i + 4 == text.size() && j >= 2) {
        // A pad counts as six zero bits, and a letter after a pad is refused below: "TWE=" passes,
        // "TW=E" does not.
        ++pads;
      } else if (value == std::string_view::npos || pads > 0) {
        return std::nullopt;
      }
      block = block << 6 | (value == std::string_view::npos ? 0u : static_cast<uint32_t>(value));
    }
    // Each pad stands for one byte fewer, so "TWE=" gives back the two bytes of "Ma".
    for (int j = 0; j < 3 - pads; ++j) out += static_cast<char>(block >> (16 - 8 * j) & 0xff);
  }
  return out;
}

uint32_t Checksum(std::string_view bytes) {
  return static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

std::string Hex8(uint32_t value) {
  std::string out(kChecksumDigits, '0');
  // Filled from the right, lowest four bits first. The leading zeros stay, so 0x2a becomes
  // "0000002a" and keeps the length FromHex8 asks for.
  for (std::size_t i = 0; i < kChecksumDigits; ++i)
    out[kChecksumDigits - 1 - i] = "0123456789abcdef"[value >> (4 * i) & 15];
  return out;
}

std::optional<uint32_t> FromHex8(std::string_view text) {
  if (text.size() != kChecksumDigits) return std::nullopt;
  uint32_t value = 0;
  for (char c : text) {
    // Lower case only, as Hex8 writes it; an upper-case digit makes the whole checksum unreadable.
    const std::size_t digit = std::string_view("0123456789abcdef").find(c);
    if (digit == std::string_view::npos) return std::nullopt;
    value = value << 4 | static_cast<uint32_t>(digit);
  }
  return value;
}

std::string Compress(std::string_view bytes) {
  // The worst-case size for the buffer; compress2 replaces it with the size really used, and the
  // string is then cut to that.
  uLongf size = compressBound(static_cast<uLong>(bytes.size()));
  std::string out(size, '\0');
  compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
            static_cast<uLong>(bytes.size()), Z_BEST_COMPRESSION);
  out.resize(size);
  return out;
}

// Holds either the bytes or the reason there are none.
struct Unpacked {
  std::optional<std::string> bytes;
  std::string refusal;
};

// Stops as soon as the unpacked text would pass the cap, so a small code cannot fill the memory.
Unpacked Decompress(std::string_view packed) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return {std::nullopt, "This save code cannot be unpacked"};
  // The cast is there for zlib's non-const field; inflate only reads its input.
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
  stream.avail_in = static_cast<uInt>(packed.size());
  std::string out;
  std::array<char, 16384> chunk{};
  int status = Z_OK;
  // Inflate returns Z_OK while it makes progress. The end of the stream, broken data, or input
  // that runs out early each give another status and end the loop.
  while (status == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = static_cast<uInt>(chunk.size());
    status = inflate(&stream, Z_NO_FLUSH);
    out.append(chunk.data(), chunk.size() - stream.avail_out);
    // Tested after each chunk, so the text can pass the cap by at most one chunk of 16384 bytes
    // before it is dropped.
    if (out.size() > SaveCodes::kMostBytes) {
      inflateEnd(&stream);
      return {std::nullopt, "This save code unpacks to more than 1 MiB"};
    }
  }
  // Bytes left over after the end of the stream count as damage too, not just a stream that never
  // ended.
  const bool whole = status == Z_STREAM_END && stream.avail_in == 0;
  inflateEnd(&stream);
  if (!whole) return {std::nullopt, "This save code is damaged: it cannot be unpacked"};
  return {std::move(out), ""};
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Lets a code pasted with spaces or line breaks around it pass. Blanks inside the code stay and
// are refused by FromBase64, as they are not in the alphabet.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string KindName(StoredKind kind) {
  switch (kind) {
    case StoredKind::Int:
      return "a whole number";
    case StoredKind::Float:
      return "a number";
    case StoredKind::Text:
      return "a text";
  }
  return "a value";
}

bool OfKind(const engine::PrefValue& value, StoredKind kind) {
  switch (kind) {
    case StoredKind::Int:
      return std::holds_alternative<int>(value);
    case StoredKind::Float:
      // JSON has no infinity or NaN: such a float would be written as null, and reading the code
      // back would then refuse it.
      return std::holds_alternative<float>(value) && std::isfinite(std::get<float>(value));
    case StoredKind::Text:
      return std::holds_alternative<std::string>(value);
  }
  return false;
}

json ToJson(const engine::PrefValue& value) {
  if (const int* i = std::get_if<int>(&value)) return *i;
  // Every float fits a double exactly, so narrowing it again in ReadValue gives the same float.
  if (const float* f = std::get_if<float>(&value)) return static_cast<double>(*f);
  return std::get<std::string>(value);
}

std::string Quoted(std::string_view key) {
  // A hostile key is cut, so that the message stays one short line.
  constexpr std::size_t kShown = 60;
  return "\"" + std::string(key.substr(0, kShown)) + (key.size() > kShown ? "…" : "") + "\"";
}

// The store's checks of one value: a key of the key list, of that key's kind, within what the kind holds.
std::optional<engine::PrefValue> ReadValue(const std::string& key, const json& value, std::string& refusal) {
  const StoredKey* row = FindStoredKey(key);
  if (row == nullptr) {
    refusal = "This save code holds " + Quoted(key) + ", which the game does not keep";
    return std::nullopt;
  }
  const std::string wrongKind = "This save code holds " + Quoted(key) + " that is not " + KindName(row->kind);
  const std::string huge = "This save code holds " + Quoted(key) + " with a value too large for it";
  switch (row->kind) {
    case StoredKind::Int:
      if (!value.is_number_integer()) break;
      // Non-negative numbers are parsed as unsigned and must be compared as such:
      // 18446744073709551615 read as a signed number would be -1 and pass as in range.
      if (value.is_number_unsigned() ? value.get<uint64_t>() > static_cast<uint64_t>(INT32_MAX)
                                     : value.get<int64_t>() < INT32_MIN || value.get<int64_t>() > INT32_MAX) {
        refusal = huge;
        return std::nullopt;
      }
      return engine::PrefValue(static_cast<int>(value.get<int64_t>()));
    case StoredKind::Float: {
      // Whole numbers are accepted here too, so 3 is as good as 3.0.
      if (!value.is_number()) break;
      const double number = value.get<double>();
      // Checked before the cast, because converting a double beyond the float range is undefined.
      if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        refusal = huge;
        return std::nullopt;
      }
      return engine::PrefValue(static_cast<float>(number));
    }
    case StoredKind::Text:
      if (!value.is_string()) break;
      // The limit counts bytes, not characters, as the text is UTF-8.
      if (value.get_ref<const std::string&>().size() > SaveCodes::kLongestText) {
        refusal = huge;
        return std::nullopt;
      }
      return engine::PrefValue(value.get<std::string>());
  }
  // Reached by the breaks above, when the JSON type does not match the key's kind.
  refusal = wrongKind;
  return std::nullopt;
}

bool ReadKeys(const json& keys, SaveCode& code, std::string& refusal) {
  if (!keys.is_object()) {
    refusal = "This save code is damaged: it holds no stored keys";
    return false;
  }
  if (keys.size() > SaveCodes::kMostKeys) {
    refusal = "This save code holds " + std::to_string(keys.size()) + " keys, more than the " +
              std::to_string(SaveCodes::kMostKeys) + " a game keeps";
    return false;
  }
  for (const auto& [key, value] : keys.items()) {
    std::optional<engine::PrefValue> read = ReadValue(key, value, refusal);
    // One bad value refuses the whole code. The values read so far stay in the SaveCode, which
    // ReadDocument then drops, so no caller sees half a game.
    if (!read) return false;
    code.values.emplace(key, std::move(*read));
  }
  return true;
}

bool ReadRarity(const json& rarity, SaveCode& code, std::string& refusal) {
  // A list shorter than the number of tiers is accepted and kept at its own length; a longer one
  // is refused. A number too big for int64 turns negative when read and fails the lower bound.
  const bool fits = rarity.is_array() && rarity.size() <= static_cast<std::size_t>(MinionsCollection::kTierCount) &&
                    std::all_of(rarity.begin(), rarity.end(), [](const json& level) {
                      return level.is_number_integer() && level.get<int64_t>() >= 0 &&
                             level.get<int64_t>() <= MinionsCollection::kMaxRarity;
                    });
  if (!fits) {
    refusal = "This save code holds rarity levels the game does not have";
    return false;
  }
  for (const json& level : rarity) code.rarityLevels.push_back(static_cast<int32_t>(level.get<int64_t>()));
  return true;
}

// The format is recorded twice, in the code's own header and under a stored key, and either one
// can show that the game is newer.
bool Newer(const SaveCode& code) {
  const auto stored = code.values.find(Save::kSaveFormat);
  const int* storedFormat = stored == code.values.end() ? nullptr : std::get_if<int>(&stored->second);
  return code.format > Save::kCurrentFormat || (storedFormat && *storedFormat > Save::kCurrentFormat);
}

ReadSaveCode Refused(std::string why) { return {std::nullopt, std::move(why)}; }

ReadSaveCode ReadDocument(const std::string& text) {
  // With exceptions switched off, a parse error comes back as a discarded value.
  const json document = json::parse(text, nullptr, false);
  if (document.is_discarded()) return Refused("This save code is damaged: what it holds is not JSON");
  const std::array<std::string_view, 4> members = {"format", "made", "keys", "rarity"};
  // Equal size together with all four names present means exactly these members, so an extra one
  // is refused as well.
  const bool shaped = document.is_object() && document.size() == members.size() &&
                      std::all_of(members.begin(), members.end(),
                                  [&](std::string_view m) { return document.contains(std::string(m)); });
  if (!shaped) return Refused("This save code is damaged: it holds no game");
  SaveCode code;
  const json& format = document["format"];
  if (!format.is_number_integer() || format.get<int64_t>() < 1)
    return Refused("This save code is damaged: its format number is unreadable");
  // Capped instead of cast, since 4294967297 would wrap to 1 and look like an old format. The
  // capped number is still refused as newer below.
  code.format = format.get<int64_t>() > INT32_MAX ? INT32_MAX : static_cast<int32_t>(format.get<int64_t>());
  const json& made = document["made"];
  const std::optional<engine::DateTime> moment =
      made.is_string() ? engine::DateTime::ParseStoredText(made.get<std::string>()) : std::nullopt;
  if (!moment) return Refused("This save code is damaged: the moment it was made is unreadable");
  code.made = *moment;
  std::string refusal;
  // Asked before the keys are read: a newer game may keep keys this one does not know, and the
  // player should hear about the version and not about a strange key.
  if (code.format > Save::kCurrentFormat) return Refused("This save code comes from a newer version of the game");
  if (!ReadKeys(document["keys"], code, refusal) || !ReadRarity(document["rarity"], code, refusal))
    return Refused(refusal);
  // Asked again because the stored format key is known only once the keys have been read.
  if (Newer(code)) return Refused("This save code comes from a newer version of the game");
  return {std::move(code), ""};
}

// A missing key and a value of another kind both give the fallback.
int32_t StoredIntOr(const SaveCode& code, std::string_view key, int32_t fallback) {
  const auto found = code.values.find(key);
  const int* value = found == code.values.end() ? nullptr : std::get_if<int>(&found->second);
  return value ? *value : fallback;
}

}  // namespace

SaveCode SaveCodeOf(const std::map<std::string, engine::PrefValue, std::less<>>& values,
                    std::vector<int32_t> rarityLevels, engine::DateTime made) {
  SaveCode code;
  code.format = Save::kCurrentFormat;
  // Kept in universal time, so the code means the same moment in another time zone.
  code.made = made.ToUniversalTime();
  for (const auto& [key, value] : values) {
    const StoredKey* row = FindStoredKey(key);
    // Unknown keys and values of the wrong kind are left out, because a single one would make
    // ReadValue refuse the finished code.
    if (row != nullptr && OfKind(value, row->kind)) code.values.emplace(key, value);
  }
  // Brought to one level per tier, with zeros for missing ones, and then clamped, so that the list
  // passes the checks in ReadRarity: a level of -1 goes out as 0.
  rarityLevels.resize(static_cast<std::size_t>(MinionsCollection::kTierCount), 0);
  for (int32_t& level : rarityLevels) level = std::clamp(level, 0, MinionsCollection::kMaxRarity);
  code.rarityLevels = std::move(rarityLevels);
  return code;
}

std::string EncodeSaveCode(const SaveCode& code) {
  json keys = json::object();
  for (const auto& [key, value] : code.values) keys[key] = ToJson(value);
  // Each inner pair begins with a string, so the library builds an object from the list and not an
  // array. The four names must match those ReadDocument asks for, which accepts no others.
  const json document = {
      {"format", code.format}, {"made", code.made.ToStoredText()}, {"keys", keys}, {"rarity", code.rarityLevels}};
  return PackSaveCodeText(document.dump());
}

std::string PackSaveCodeText(std::string_view document) {
  const std::string packed = Compress(document);
  // The checksum covers the compressed bytes, not the letters, so the reader can compare it before
  // unpacking anything.
  return std::string(SaveCodes::kPrefix) + Base64(packed) + ":" + Hex8(Checksum(packed));
}

ReadSaveCode DecodeSaveCode(std::string_view text) {
  text = Trimmed(text);
  if (text.size() > SaveCodes::kMostBytes) return Refused("This save code is longer than 1 MiB");
  // Comes before the tests for a cut code, so that unrelated text is not described as a damaged
  // save.
  if (!text.starts_with(SaveCodes::kPrefix)) return Refused("This is not a save code of the game");
  text.remove_prefix(SaveCodes::kPrefix.size());
  // The base64 alphabet has no colon, so the last one is where the checksum starts.
  const std::size_t colon = text.rfind(':');
  if (colon == std::string_view::npos) return Refused("This save code is cut short");
  const std::optional<uint32_t> checksum = FromHex8(text.substr(colon + 1));
  if (!checksum) return Refused("This save code is cut short");
  bool cut = false;
  const std::optional<std::string> packed = FromBase64(text.substr(0, colon), cut);
  if (cut) return Refused("This save code is cut short");
  if (!packed) return Refused("This save code is damaged: it holds letters a code never has");
  // A match tells only that the text arrived whole; what it holds is still checked value by value
  // in ReadDocument.
  if (Checksum(*packed) != *checksum) return Refused("This save code is damaged: its checksum does not match");
  Unpacked unpacked = Decompress(*packed);
  if (!unpacked.bytes) return Refused(unpacked.refusal);
  return ReadDocument(*unpacked.bytes);
}

SaveCodeSummary SummaryOf(const SaveCode& code) {
  SaveCodeSummary summary;
  const auto coins = code.values.find(Save::kTotalCoins);
  const std::string* coinsText = coins == code.values.end() ? nullptr : std::get_if<std::string>(&coins->second);
  // Coins are stored as text; a missing or unreadable amount counts as 0.
  summary.coins = coinsText ? engine::ParseDouble(*coinsText).value_or(0) : 0;
  // NaN is not below zero, so it takes the test for finite numbers to catch it.
  if (!std::isfinite(summary.coins) || summary.coins < 0) summary.coins = 0;
  // Two keys can hold the highest tier, and the greater one is taken.
  const int32_t highest = std::max(StoredIntOr(code, MinionsManager::kHighestReachedKey, 0),
                                   StoredIntOr(code, Save::kLastUnlockedMinion, 0));
  // Tiers are stored from 0 and shown from 1, so a stored 4 shows as 5; the clamp keeps the result
  // between 1 and the number of tiers.
  summary.highestTier = std::clamp(highest, 0, MinionsCollection::kTierCount - 1) + 1;
  summary.tanks = std::max(StoredIntOr(code, Save::kTotalStars, 0), 0);
  summary.level = std::max(StoredIntOr(code, Save::kCurrLevel, 0), 0) + 1;
  // The code holds universal time, so it is turned back into the player's local time for display.
  summary.made = engine::PrefsBackups::DateText(code.made.ToLocalTime());
  return summary;
}

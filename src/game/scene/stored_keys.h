#pragma once
// Every key the game keeps in the preference store, once: its text (the constant of its owner), its
// kind, its owner, what an absent key reads as, and what it means. A family of keys ("ShopItemBought_3")
// is one row: the fixed text before and after the part that varies.
#include <span>
#include <string_view>

enum class StoredKind { Int, Float, Text };

struct StoredKey {
  std::string_view text;    // the whole key, or the part before the varying part of a family
  std::string_view suffix;  // a family: the part after the varying part
  bool family;
  StoredKind kind;
  std::string_view owner;
  std::string_view absent;  // what an absent key reads as
  std::string_view meaning;

  bool Matches(std::string_view key) const;
};

std::span<const StoredKey> StoredKeys();
// The row of `key`, nullptr when the game keeps no such key.
const StoredKey* FindStoredKey(std::string_view key);

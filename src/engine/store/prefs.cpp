/*
 * Keeps typed preferences in memory and records which keys changed since the last commit, so that
 * a derived store can write just the differences. The setters go through Put, which ignores
 * unchanged values. Prefs forwards each call to the store chosen with Use, or to an in-memory
 * fallback when there is none.
 */
#include "engine/store/prefs.h"

#include <bit>
#include <cstdint>

namespace engine {
namespace {

// No conversion between kinds: an int 5 read as a float gives the default.
template <typename T>
T ValueOr(const PrefValue* value, T def) {
  if (value == nullptr) return def;
  if (const T* held = std::get_if<T>(value)) return *held;
  return def;
}

// Bitwise for floats, so 0 and -0 count as different values and NaN as equal to itself.
bool SameValue(const PrefValue& a, const PrefValue& b) {
  // Kinds are compared first, so int 1 and float 1 differ and the std::get below cannot throw.
  if (a.index() != b.index()) return false;
  if (const float* fa = std::get_if<float>(&a))
    return std::bit_cast<uint32_t>(*fa) == std::bit_cast<uint32_t>(std::get<float>(b));
  return a == b;
}

// A static inside a function is set up on first use, so the order of static initialisation
// elsewhere does not matter.
PrefsStore*& ChosenStore() {
  static PrefsStore* store = nullptr;
  return store;
}

}  // namespace

// Null means absent; SqlitePrefsStore relies on this to tell a deleted key from a set one among
// the changed keys.
const PrefValue* MemoryPrefsStore::Find(std::string_view key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

int MemoryPrefsStore::GetInt(std::string_view key, int def) const { return ValueOr(Find(key), def); }

float MemoryPrefsStore::GetFloat(std::string_view key, float def) const { return ValueOr(Find(key), def); }

std::string MemoryPrefsStore::GetString(std::string_view key, std::string def) const {
  return ValueOr(Find(key), std::move(def));
}

void MemoryPrefsStore::Put(std::string_view key, PrefValue value) {
  const auto it = values_.find(key);
  if (it != values_.end()) {
    // Leaving before the key is marked means that setting the same value every frame causes no
    // commit.
    if (SameValue(it->second, value)) return;
    it->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
  changedKeys_.emplace(key);
}

void MemoryPrefsStore::SetInt(std::string_view key, int value) { Put(key, value); }
void MemoryPrefsStore::SetFloat(std::string_view key, float value) { Put(key, value); }
void MemoryPrefsStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool MemoryPrefsStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void MemoryPrefsStore::DeleteKey(std::string_view key) {
  const auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  // The key stays listed after its value is gone, so that a commit can delete its row.
  changedKeys_.emplace(key);
}

void MemoryPrefsStore::DeleteAll() {
  values_.clear();
  // The wipe covers earlier changes. Set a, DeleteAll, set b leaves the flag and only b to write,
  // in that order.
  changedKeys_.clear();
  deletedAll_ = true;
}

bool MemoryPrefsStore::Commit() {
  // A refused commit keeps its changes pending.
  if (ReadOnly()) return false;
  ForgetChanges();
  return true;
}

StoreTrouble MemoryPrefsStore::Trouble() const {
  // A newer format outranks other trouble, and a read-only folder is reported only when nothing
  // else is.
  if (newerFormat_) return StoreTrouble::NewerFormat;
  if (trouble_ != StoreTrouble::None) return trouble_;
  return readOnly_ ? StoreTrouble::FolderReadOnly : StoreTrouble::None;
}

bool MemoryPrefsStore::Dirty() const { return deletedAll_ || !changedKeys_.empty(); }

void MemoryPrefsStore::ForgetChanges() {
  changedKeys_.clear();
  deletedAll_ = false;
}

void MemoryPrefsStore::LoadValue(std::string key, PrefValue value) {
  // Bypasses Put, so values read from disk do not count as changes.
  values_.insert_or_assign(std::move(key), std::move(value));
}

PrefsStore* Prefs::Current() {
  // Values set here are not carried over to a store chosen later.
  static MemoryPrefsStore fallback;
  PrefsStore* store = ChosenStore();
  return store != nullptr ? store : &fallback;
}

// The pointer is only borrowed: the caller keeps the store alive while it is in use. Null returns
// to the fallback.
void Prefs::Use(PrefsStore* store) { ChosenStore() = store; }

int Prefs::GetInt(std::string_view key, int def) { return Current()->GetInt(key, def); }
float Prefs::GetFloat(std::string_view key, float def) { return Current()->GetFloat(key, def); }
std::string Prefs::GetString(std::string_view key, std::string def) {
  return Current()->GetString(key, std::move(def));
}
void Prefs::SetInt(std::string_view key, int value) { Current()->SetInt(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Current()->SetFloat(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { Current()->SetString(key, value); }
bool Prefs::HasKey(std::string_view key) { return Current()->HasKey(key); }
void Prefs::DeleteKey(std::string_view key) { Current()->DeleteKey(key); }
void Prefs::DeleteAll() { Current()->DeleteAll(); }
bool Prefs::Save() { return Current()->CommitNow(); }
bool Prefs::StartBackup() { return Current()->StartBackup(); }

void Prefs::CommitIfDirty() {
  // The result is dropped; after a failed SqlitePrefsStore commit the store stays dirty, so the
  // next call tries again.
  if (Current()->Dirty()) Current()->Commit();
}

}  // namespace engine

/*
 * Decodes the bytes of a save into SaveData in two steps: ReadRecords builds the object graph,
 * then SaveDataExtractor looks up members by name and checks their types. A list is followed from
 * the root's member to a list object and on to its backing array. A wrong member does not stop the
 * extraction at once: the first message is kept, the helpers go on with zero or empty values, and
 * the whole result is dropped at the end. Members with other names are ignored.
 */
#include "game/board/save/older_save_file.h"

#include <bit>
#include <string_view>
#include <variant>

#include "game/board/save/nrbf/record_reader.h"

using nrbf::BoolArray;
using nrbf::ClassObject;
using nrbf::Int32Array;
using nrbf::NullValue;
using nrbf::Object;
using nrbf::ObjectGraph;
using nrbf::PrimitiveType;
using nrbf::PrimitiveValue;
using nrbf::Reference;
using nrbf::Value;

namespace {

// Maps the root object's members onto SaveData. The object structure is fixed (root, list,
// array), so following references never loops: a cycle shows up as an object of the wrong
// kind.
class SaveDataExtractor {
 public:
  explicit SaveDataExtractor(const ObjectGraph& graph) : graph_(graph) {}

  std::optional<SaveData> Extract(std::string* error) {
    SaveData data;
    if (const ClassObject* root = Root()) {
      data.TotalCoins = RequiredDouble(*root, "TotalCoins");
      data.CPS = RequiredDouble(*root, "CPS");
      // A required list that is absent sets the error; one that is present but null sets none and
      // becomes an empty list.
      data.AllMinionsIndexes = Int32List(*root, "AllMinionsIndexes", true).value_or(std::vector<int32_t>{});
      data.AllMinionsCellsIndexes = Int32List(*root, "AllMinionsCellsIndexes", true).value_or(std::vector<int32_t>{});
      data.CurrentLevel = RequiredInt32(*root, "CurrentLevel");
      data.CurrentLevelProgress = RequiredInt32(*root, "CurrentLevelProgress");
      data.LastUnlockedMinionIndex = RequiredInt32(*root, "LastUnlockedMinionIndex");
      // An optional member that is absent or null stays nullopt, distinct from an empty list, and
      // is no error; one of the wrong type still fails the whole read.
      data.HowManyWasBoughtLst = Int32List(*root, "HowManyWasBoughtLst", false);
      data.MysteryBoxesCount = OptionalInt32(*root, "MysteryBoxesCount");
      data.AchievementsCurrLevelLst = Int32List(*root, "AchievementsCurrLevelLst", false);
      data.AchievementsCurrPointsLst = Int32List(*root, "AchievementsCurrPointsLst", false);
      data.AchievementsRewardAvailableLst = BoolList(*root, "AchievementsRewardAvailableLst");
    }
    // One test serves all the reads above, so data filled in before or after the first error is
    // discarded with it.
    if (!error_.empty()) {
      if (error) *error = error_;
      return std::nullopt;
    }
    return data;
  }

 private:
  void Fail(std::string message) {
    if (error_.empty()) error_ = std::move(message);
  }

  const ClassObject* Root() {
    const Object* root = Find(graph_.rootId);
    // Find gives null for an unknown id, and get_if gives null for a string or an array; both end
    // in the same error.
    const auto* object = root ? std::get_if<ClassObject>(root) : nullptr;
    if (!object) Fail("root object " + std::to_string(graph_.rootId) + " is not a class object");
    return object;
  }

  const Object* Find(int32_t id) const { return graph_.Find(id); }

  static const Value* Member(const ClassObject& object, std::string_view name) { return object.Member(name); }

  const Value* RequiredMember(const ClassObject& object, std::string_view name) {
    const Value* value = Member(object, name);
    if (!value) Fail("member '" + std::string(name) + "' is missing");
    return value;
  }

  const PrimitiveValue* Primitive(const Value* value, std::string_view name, PrimitiveType type,
                                  std::string_view typeName) {
    // Sets no error, as a null value comes from RequiredMember, which has already reported it.
    if (!value) return nullptr;
    const auto* primitive = std::get_if<PrimitiveValue>(value);
    if (!primitive || primitive->type != static_cast<uint8_t>(type)) {
      Fail("member '" + std::string(name) + "' is not " + std::string(typeName));
      return nullptr;
    }
    return primitive;
  }

  double RequiredDouble(const ClassObject& object, std::string_view name) {
    const auto* p = Primitive(RequiredMember(object, name), name, PrimitiveType::Double, "a Double");
    // The payload is the double's own bit pattern, so it is reinterpreted, not converted:
    // 0x3FF0000000000000 gives 1.0.
    return p ? std::bit_cast<double>(p->bits) : 0.0;
  }

  int32_t RequiredInt32(const ClassObject& object, std::string_view name) {
    const auto* p = Primitive(RequiredMember(object, name), name, PrimitiveType::Int32, "an Int32");
    // An Int32 fills just the low 32 bits; narrowing to them first makes 0xFFFFFFFF come out as
    // -1.
    return p ? static_cast<int32_t>(static_cast<uint32_t>(p->bits)) : 0;
  }

  std::optional<int32_t> OptionalInt32(const ClassObject& object, std::string_view name) {
    const Value* value = Member(object, name);
    if (!value || std::holds_alternative<NullValue>(*value)) return std::nullopt;
    const auto* p = Primitive(value, name, PrimitiveType::Int32, "an Int32");
    if (!p) return std::nullopt;
    return static_cast<int32_t>(static_cast<uint32_t>(p->bits));
  }

  // The list object behind a member, or nullptr for an absent or null member (absent is an
  // error when `required`).
  const ClassObject* ListObject(const ClassObject& owner, std::string_view name, bool required) {
    // A nullptr result can come with or without an error. The callers do not tell the two apart;
    // the final test in Extract does.
    const Value* value = required ? RequiredMember(owner, name) : Member(owner, name);
    if (!value || std::holds_alternative<NullValue>(*value)) return nullptr;
    const auto* reference = std::get_if<Reference>(value);
    if (!reference) {
      Fail("member '" + std::string(name) + "' is not a list");
      return nullptr;
    }
    const Object* target = Find(reference->id);
    if (!target) {
      Fail("member '" + std::string(name) + "' refers to missing object " + std::to_string(reference->id));
      return nullptr;
    }
    const auto* list = std::get_if<ClassObject>(target);
    if (!list) Fail("member '" + std::string(name) + "' is not a list");
    return list;
  }

  // The first `_size` items of the list's backing array, which must be of type `Array`.
  template <typename Array>
  std::optional<decltype(Array::items)> ListItems(const ClassObject& list, std::string_view name) {
    const std::string listName = "list '" + std::string(name) + "'";
    const int32_t size = RequiredInt32(list, "_size");
    const Value* items = RequiredMember(list, "_items");
    if (!items) return std::nullopt;
    // Stays null when _items is null, which then counts as capacity 0 and allows no _size but 0.
    const Array* array = nullptr;
    if (const auto* reference = std::get_if<Reference>(items)) {
      const Object* target = Find(reference->id);
      if (!target) {
        Fail(listName + " refers to missing object " + std::to_string(reference->id));
        return std::nullopt;
      }
      array = std::get_if<Array>(target);
      if (!array) {
        Fail(listName + " has items of the wrong kind");
        return std::nullopt;
      }
    } else if (!std::holds_alternative<NullValue>(*items)) {
      Fail(listName + " has items of the wrong kind");
      return std::nullopt;
    }
    const size_t capacity = array ? array->items.size() : 0;
    // RequiredInt32 gives 0 for a missing or mistyped _size, which would pass the range test below
    // as an empty list, so the error is tested first.
    if (!error_.empty()) return std::nullopt;
    // The array may be longer than the list, as .NET lists keep spare room: _size 3 over the items
    // 7, 8, 9, 0 gives 7, 8, 9. A larger _size than the array holds would copy past its end.
    if (size < 0 || static_cast<size_t>(size) > capacity) {
      Fail(listName + " has _size " + std::to_string(size) + " but " + std::to_string(capacity) + " items");
      return std::nullopt;
    }
    if (!array) return decltype(Array::items){};
    return decltype(Array::items)(array->items.begin(), array->items.begin() + size);
  }

  std::optional<std::vector<int32_t>> Int32List(const ClassObject& owner, std::string_view name, bool required) {
    const ClassObject* list = ListObject(owner, name, required);
    return list ? ListItems<Int32Array>(*list, name) : std::nullopt;
  }

  std::optional<std::vector<bool>> BoolList(const ClassObject& owner, std::string_view name) {
    const ClassObject* list = ListObject(owner, name, false);
    return list ? ListItems<BoolArray>(*list, name) : std::nullopt;
  }

  // Held by reference, so the graph must outlive the extractor; ReadSaveData keeps it in a local
  // until Extract returns.
  const ObjectGraph& graph_;
  std::string error_;
};

}  // namespace

std::optional<SaveData> ReadSaveData(std::span<const uint8_t> bytes, std::string* error) {
  std::optional<ObjectGraph> graph = nrbf::ReadRecords(bytes, error);
  // ReadRecords has already passed on the reason.
  if (!graph) return std::nullopt;
  return SaveDataExtractor(*graph).Extract(error);
}

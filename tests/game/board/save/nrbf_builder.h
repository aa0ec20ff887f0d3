// Composes .NET binary-serialisation streams record by record, for reader tests and the fuzz
// seed corpus. RecordWriter writes single records; BuildSaveDataFile writes a whole SaveData
// file in one of several record orders.
#pragma once

#include <bit>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/board/save/older_save_file.h"

namespace nrbf_test {

// The first byte of each record, which tells a reader how to read what follows. The numbers belong
// to the format and must not be renumbered.
enum Record : uint8_t {
  kHeader = 0,
  kClassWithId = 1,
  kSystemClassWithMembersAndTypes = 4,
  kClassWithMembersAndTypes = 5,
  kObjectString = 6,
  kBinaryArray = 7,
  kMemberPrimitiveTyped = 8,
  kMemberReference = 9,
  kObjectNull = 10,
  kMessageEnd = 11,
  kLibrary = 12,
  kObjectNullMultiple256 = 13,
  kObjectNullMultiple = 14,
  kArraySinglePrimitive = 15,
};

// How a class record describes each member's type, one byte per member. Some kinds need more
// detail, which ClassInfoAndTypes adds: a primitive type, a class name, or a class name with a
// library id.
enum BinaryType : uint8_t {
  kPrimitive = 0,
  kString = 1,
  kObject = 2,
  kSystemClass = 3,
  kClass = 4,
  kPrimitiveArray = 7,
};

// The type also fixes the size of a value, as none is written with it: 1, 8, 4 and 8 bytes in this
// order.
enum Primitive : uint8_t { kBoolean = 1, kDouble = 6, kInt32 = 8, kInt64 = 9 };

// The full .NET name of the list type, which a member of this type and the list object itself both
// carry.
inline constexpr std::string_view kInt32ListClass =
    "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, "
    "Culture=neutral, PublicKeyToken=b77a5c561934e089]]";
inline constexpr std::string_view kBoolListClass =
    "System.Collections.Generic.List`1[[System.Boolean, mscorlib, Version=4.0.0.0, "
    "Culture=neutral, PublicKeyToken=b77a5c561934e089]]";

// One member in the metadata of a class. Only the fields that suit binaryType are written; the
// others are ignored.
struct Member {
  std::string name;
  uint8_t binaryType = kPrimitive;
  uint8_t primitive = 0;  // for kPrimitive and kPrimitiveArray
  std::string className;  // for kSystemClass and kClass
  int32_t libraryId = 0;  // for kClass
};

inline Member PrimitiveMember(std::string name, uint8_t type) { return {std::move(name), kPrimitive, type, {}, 0}; }
inline Member SystemClassMember(std::string name, std::string_view className) {
  return {std::move(name), kSystemClass, 0, std::string(className), 0};
}
inline Member ObjectMember(std::string name) { return {std::move(name), kObject, 0, {}, 0}; }

// Standard members of a generic list: the backing array, the used count and a version.
inline std::vector<Member> ListMembers(uint8_t elementType) {
  Member items{"_items", kPrimitiveArray, elementType, {}, 0};
  // The values of a list object must follow in this same order, because they carry no names of
  // their own.
  return {items, PrimitiveMember("_size", kInt32), PrimitiveMember("_version", kInt32)};
}

// Appends records to a byte buffer; each writing method returns the writer, so that calls can be
// chained in stream order. Nothing is checked: ids, the order of records and the number of member
// values are up to the caller, which also lets a test compose a broken stream.
class RecordWriter {
 public:
  RecordWriter& Byte(uint8_t value) {
    bytes_.push_back(value);
    return *this;
  }
  // The cast keeps the bit pattern of negative numbers, so -1 becomes four bytes of 0xFF.
  RecordWriter& Int32(int32_t value) { return LittleEndian(static_cast<uint32_t>(value), 4); }
  RecordWriter& Double(double value) { return LittleEndian(std::bit_cast<uint64_t>(value), 8); }
  RecordWriter& Bool(bool value) { return Byte(value ? 1 : 0); }

  // Writes the length in groups of seven bits, lowest first, with the high bit set on every byte
  // but the last. A length of 300 gives 0xAC 0x02: 300 & 0x7F is 0x2C, marked with 0x80, and 300
  // >> 7 is 2. The loop runs at least once, so an empty string still gets its zero byte.
  RecordWriter& String(std::string_view text) {
    uint32_t length = static_cast<uint32_t>(text.size());
    do {
      const uint8_t part = length & 0x7F;
      length >>= 7;
      Byte(length ? (part | 0x80) : part);
    } while (length);
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    return *this;
  }

  // The version is a parameter so that a test can also write one other than 1.0.
  RecordWriter& Header(int32_t rootId, int32_t major = 1, int32_t minor = 0) {
    return Byte(kHeader).Int32(rootId).Int32(-1).Int32(major).Int32(minor);
  }
  RecordWriter& Library(int32_t id, std::string_view name) { return Byte(kLibrary).Int32(id).String(name); }

  // Class records write the metadata; the member values follow with the value writers.
  RecordWriter& ClassWithMembersAndTypes(int32_t id, std::string_view name, const std::vector<Member>& members,
                                         int32_t libraryId) {
    Byte(kClassWithMembersAndTypes);
    return ClassInfoAndTypes(id, name, members).Int32(libraryId);
  }
  // Unlike the record above it has no library id, since a system class belongs to the standard
  // library.
  RecordWriter& SystemClassWithMembersAndTypes(int32_t id, std::string_view name, const std::vector<Member>& members) {
    Byte(kSystemClassWithMembersAndTypes);
    return ClassInfoAndTypes(id, name, members);
  }
  // An object of a class already described: metadataId is the id of an earlier object whose member
  // names and types apply here too. Only the values follow.
  RecordWriter& ClassWithId(int32_t id, int32_t metadataId) { return Byte(kClassWithId).Int32(id).Int32(metadataId); }

  RecordWriter& Reference(int32_t id) { return Byte(kMemberReference).Int32(id); }
  RecordWriter& Null() { return Byte(kObjectNull); }
  // Stands for a run of nulls with the count in a single byte, so at most 255; NullMultiple takes
  // longer runs.
  RecordWriter& NullMultiple256(uint8_t count) { return Byte(kObjectNullMultiple256).Byte(count); }
  RecordWriter& NullMultiple(int32_t count) { return Byte(kObjectNullMultiple).Int32(count); }
  // A number standing where an object is expected, so it has to name its own type.
  RecordWriter& PrimitiveTypedInt32(int32_t value) { return Byte(kMemberPrimitiveTyped).Byte(kInt32).Int32(value); }
  RecordWriter& ObjectString(int32_t id, std::string_view text) { return Byte(kObjectString).Int32(id).String(text); }

  // Length and element type come once, then the bare values without a record byte each.
  RecordWriter& Int32Array(int32_t id, const std::vector<int32_t>& items) {
    Byte(kArraySinglePrimitive).Int32(id).Int32(static_cast<int32_t>(items.size())).Byte(kInt32);
    for (int32_t item : items) Int32(item);
    return *this;
  }
  RecordWriter& BoolArray(int32_t id, const std::vector<bool>& items) {
    Byte(kArraySinglePrimitive).Int32(id).Int32(static_cast<int32_t>(items.size())).Byte(kBoolean);
    for (bool item : items) Bool(item);
    return *this;
  }

  // A whole list object with its metadata: `_items` refers to `arrayId`.
  RecordWriter& Int32ListObject(int32_t id, int32_t arrayId, int32_t size) {
    // The three values follow the order of ListMembers; the version simply repeats the size. The
    // array itself has to be written separately under arrayId.
    return SystemClassWithMembersAndTypes(id, kInt32ListClass, ListMembers(kInt32))
        .Reference(arrayId)
        .Int32(size)
        .Int32(size);
  }

  RecordWriter& MessageEnd() { return Byte(kMessageEnd); }

  // Refers to the writer's own buffer, so copy it if it must outlive the writer.
  const std::vector<uint8_t>& Bytes() const { return bytes_; }

 private:
  // Lowest byte first: 0x01020304 with a width of 4 is written as 04 03 02 01.
  RecordWriter& LittleEndian(uint64_t value, int width) {
    for (int i = 0; i < width; ++i) Byte(static_cast<uint8_t>(value >> (8 * i)));
    return *this;
  }

  RecordWriter& ClassInfoAndTypes(int32_t id, std::string_view name, const std::vector<Member>& members) {
    Int32(id).String(name).Int32(static_cast<int32_t>(members.size()));
    // The format groups the metadata by kind and not by member: all names, then all type bytes,
    // then the extra details. One joint loop would mix them and make the stream unreadable.
    for (const Member& member : members) String(member.name);
    for (const Member& member : members) Byte(member.binaryType);
    for (const Member& member : members) {
      switch (member.binaryType) {
        case kPrimitive:
        case kPrimitiveArray:
          Byte(member.primitive);
          break;
        case kSystemClass:
          String(member.className);
          break;
        case kClass:
          String(member.className).Int32(member.libraryId);
          break;
        // Strings and plain objects are fully described by their type byte.
        default:
          break;
      }
    }
    return *this;
  }

  std::vector<uint8_t> bytes_;
};

// Where the list objects and their arrays go relative to the root object.
enum class Layout {
  DotNet,       // root, then the lists, then their arrays, as the .NET writer orders them
  ArraysFirst,  // the arrays before the root and the lists that refer to them
  Inline,       // lists nested inside the root's values, arrays inside the lists
};

struct SaveFileOptions {
  Layout layout = Layout::DotNet;
  int extraCapacity = 0;                 // spare array slots beyond each list's size
  int32_t spareValue = 777;              // what the spare slots hold
  std::set<std::string> nullLists = {};  // list members written as null
  std::set<std::string> omitted = {};    // members left out of the class
};

namespace detail {

// One list of the save on its way into the file: its content and the ids of its two records. An id
// of 0 means none was given, as for a null list.
struct ListPlan {
  std::string name;
  bool isBool = false;
  std::vector<int32_t> ints = {};
  std::vector<bool> bools = {};
  bool isNull = false;
  int32_t listId = 0;
  int32_t arrayId = 0;
};

inline void WriteArray(RecordWriter& w, const ListPlan& list, const SaveFileOptions& o) {
  if (list.isBool) {
    std::vector<bool> items = list.bools;
    // The spare slots come after the real items, as in a .NET list whose array has grown ahead of
    // its use. With two of them {9, 8, 7} becomes {9, 8, 7, 777, 777}, and only the size of 3 in
    // the list object tells a reader where to stop.
    items.insert(items.end(), o.extraCapacity, true);
    w.BoolArray(list.arrayId, items);
  } else {
    std::vector<int32_t> items = list.ints;
    items.insert(items.end(), o.extraCapacity, o.spareValue);
    w.Int32Array(list.arrayId, items);
  }
}

// The first list of each element type carries the metadata; later ones refer to it.
inline void WriteList(RecordWriter& w, const ListPlan& list, const SaveFileOptions& o, int32_t& intMetadata,
                      int32_t& boolMetadata) {
  // A reference to the caller's variable, so the id set below is still known at the next list. 0
  // can mean "not written yet" because real list ids start at 3.
  int32_t& metadata = list.isBool ? boolMetadata : intMetadata;
  if (metadata == 0) {
    w.SystemClassWithMembersAndTypes(list.listId, list.isBool ? kBoolListClass : kInt32ListClass,
                                     ListMembers(list.isBool ? kBoolean : kInt32));
    metadata = list.listId;
  } else {
    w.ClassWithId(list.listId, metadata);
  }
  // Inline puts the whole array where the value of `_items` belongs; the other layouts put a
  // reference there.
  if (o.layout == Layout::Inline) {
    WriteArray(w, list, o);
  } else {
    w.Reference(list.arrayId);
  }
  const auto size = static_cast<int32_t>(list.isBool ? list.bools.size() : list.ints.size());
  // The used count without the spare slots, then a version that differs from it, so that a reader
  // which mixes the two up is noticed.
  w.Int32(size).Int32(size + 3);
}

}  // namespace detail

// Plans the lists first, then gives out ids, then describes the root's members and only then
// writes. The ids must be settled before writing, because references may point to records that
// come later in the stream.
inline std::vector<uint8_t> BuildSaveDataFile(const SaveData& data, const SaveFileOptions& o = {}) {
  using detail::ListPlan;
  auto list = [&](std::string name, const std::vector<int32_t>* items) {
    ListPlan plan{std::move(name)};
    // A list is written as null when the save has none or when the options ask for it, and its
    // member stays in the class either way.
    plan.isNull = items == nullptr || o.nullLists.count(plan.name) > 0;
    if (items) plan.ints = *items;
    return plan;
  };
  auto optionalList = [&](std::string name, const std::optional<std::vector<int32_t>>& items) {
    return list(std::move(name), items ? &*items : nullptr);
  };

  std::vector<ListPlan> lists = {
      list("AllMinionsIndexes", &data.AllMinionsIndexes),
      list("AllMinionsCellsIndexes", &data.AllMinionsCellsIndexes),
      optionalList("HowManyWasBoughtLst", data.HowManyWasBoughtLst),
      optionalList("AchievementsCurrLevelLst", data.AchievementsCurrLevelLst),
      optionalList("AchievementsCurrPointsLst", data.AchievementsCurrPointsLst),
  };
  // The only list of bools, so it is planned by hand and not through the helpers for numbers.
  ListPlan rewards{"AchievementsRewardAvailableLst", true};
  rewards.isNull = !data.AchievementsRewardAvailableLst || o.nullLists.count(rewards.name) > 0;
  if (data.AchievementsRewardAvailableLst) rewards.bools = *data.AchievementsRewardAvailableLst;
  lists.push_back(rewards);

  // Ids 1 and 2 belong to the root and the library. With all six lists present they get 3 to 8 and
  // their arrays 9 to 14; a null list takes no id, so the later ones move up.
  int32_t nextId = 3;
  for (ListPlan& plan : lists) {
    if (!plan.isNull) plan.listId = nextId++;
  }
  for (ListPlan& plan : lists) {
    if (!plan.isNull) plan.arrayId = nextId++;
  }
  auto find = [&](std::string_view name) -> const ListPlan& {
    for (const ListPlan& plan : lists) {
      if (plan.name == name) return plan;
    }
    // Not reached by the calls below, since each list member of the root has a plan of the same
    // name.
    return lists.front();
  };

  // Root members in the class's declared order.
  struct RootMember {
    Member member;
    enum { Double, Int32, List } kind;
    // Holds Int32 members as well: a double represents every 32-bit integer exactly, so the cast
    // back when writing loses nothing.
    double number = 0;
  };
  std::vector<RootMember> members = {
      {PrimitiveMember("TotalCoins", kDouble), RootMember::Double, data.TotalCoins},
      {PrimitiveMember("CPS", kDouble), RootMember::Double, data.CPS},
      {SystemClassMember("AllMinionsIndexes", kInt32ListClass), RootMember::List},
      {SystemClassMember("AllMinionsCellsIndexes", kInt32ListClass), RootMember::List},
      {PrimitiveMember("CurrentLevel", kInt32), RootMember::Int32, double(data.CurrentLevel)},
      {PrimitiveMember("CurrentLevelProgress", kInt32), RootMember::Int32, double(data.CurrentLevelProgress)},
      {PrimitiveMember("LastUnlockedMinionIndex", kInt32), RootMember::Int32, double(data.LastUnlockedMinionIndex)},
      {SystemClassMember("HowManyWasBoughtLst", kInt32ListClass), RootMember::List},
      {PrimitiveMember("MysteryBoxesCount", kInt32), RootMember::Int32, double(data.MysteryBoxesCount.value_or(0))},
      {SystemClassMember("AchievementsCurrLevelLst", kInt32ListClass), RootMember::List},
      {SystemClassMember("AchievementsCurrPointsLst", kInt32ListClass), RootMember::List},
      {SystemClassMember("AchievementsRewardAvailableLst", kBoolListClass), RootMember::List},
  };
  // A missing MysteryBoxesCount leaves the class altogether, unlike a missing list, which is
  // written as null. The 0 given for it above therefore never reaches the file.
  std::erase_if(members, [&](const RootMember& m) {
    return o.omitted.count(m.member.name) > 0 || (m.member.name == "MysteryBoxesCount" && !data.MysteryBoxesCount);
  });

  RecordWriter w;
  w.Header(1).Library(2, "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
  if (o.layout == Layout::ArraysFirst) {
    for (const ListPlan& plan : lists) {
      if (!plan.isNull) detail::WriteArray(w, plan, o);
    }
  }
  std::vector<Member> metadata;
  // Metadata and values are both taken from `members` after the removal, which keeps their order
  // and number the same.
  for (const RootMember& m : members) metadata.push_back(m.member);
  w.ClassWithMembersAndTypes(1, "SaveData", metadata, 2);

  // Both start anew for each file, as ids mean something only within one stream.
  int32_t intMetadata = 0;
  int32_t boolMetadata = 0;
  for (const RootMember& m : members) {
    switch (m.kind) {
      case RootMember::Double:
        w.Double(m.number);
        break;
      case RootMember::Int32:
        w.Int32(static_cast<int32_t>(m.number));
        break;
      case RootMember::List: {
        const ListPlan& plan = find(m.member.name);
        if (plan.isNull) {
          w.Null();
        } else if (o.layout == Layout::Inline) {
          // Here the list record itself is the member's value, so the metadata goes to the first
          // list in member order.
          detail::WriteList(w, plan, o, intMetadata, boolMetadata);
        } else {
          w.Reference(plan.listId);
        }
        break;
      }
    }
  }
  // The lists that the root has only referred to so far. Their own references to arrays point back
  // in ArraysFirst and ahead in DotNet.
  if (o.layout != Layout::Inline) {
    for (const ListPlan& plan : lists) {
      if (!plan.isNull) detail::WriteList(w, plan, o, intMetadata, boolMetadata);
    }
  }
  if (o.layout == Layout::DotNet) {
    for (const ListPlan& plan : lists) {
      if (!plan.isNull) detail::WriteArray(w, plan, o);
    }
  }
  w.MessageEnd();
  return w.Bytes();
}

// A save with distinct, recognisable values in every member.
inline SaveData SampleSaveData() {
  // Different values let a test notice members that were swapped. The two fractions, .25 and .5,
  // are exact in binary, so they can be compared without a tolerance.
  SaveData data;
  data.TotalCoins = 123456789.25;
  data.CPS = 42.5;
  data.AllMinionsIndexes = {0, 3, 3, 17, 120};
  // Runs parallel to the list above: the second weapon, of tier 3, stands in cell 0. The cells are
  // out of order on purpose of telling position and cell apart.
  data.AllMinionsCellsIndexes = {4, 0, 15, 7, 9};
  data.CurrentLevel = 6;
  data.CurrentLevelProgress = 55;
  data.LastUnlockedMinionIndex = 120;
  data.HowManyWasBoughtLst = std::vector<int32_t>{9, 8, 7};
  data.MysteryBoxesCount = 2;
  data.AchievementsCurrLevelLst = std::vector<int32_t>{1, 2};
  data.AchievementsCurrPointsLst = std::vector<int32_t>{10, 20};
  data.AchievementsRewardAvailableLst = std::vector<bool>{true, false};
  return data;
}

}  // namespace nrbf_test

#pragma once
// A decoded stream: every object by id, with references left as ids so that records may come in
// any order.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "game/board/save/nrbf/nrbf_format.h"

namespace nrbf {

struct NullValue {};
struct PrimitiveValue {
  uint8_t type = 0;
  uint64_t bits = 0;  // little-endian payload, zero-extended
};
struct Reference {
  int32_t id = 0;
};
using Value = std::variant<NullValue, PrimitiveValue, Reference>;

struct MemberType {
  BinaryType binary = BinaryType::Object;
  uint8_t primitive = 0;
};

struct ClassLayout {
  std::vector<std::string> memberNames;
  std::vector<MemberType> memberTypes;
};

struct ClassObject {
  std::shared_ptr<const ClassLayout> layout;
  std::vector<Value> values;

  // The value of the member of that name, or nullptr.
  const Value* Member(std::string_view name) const;
};
struct Int32Array {
  std::vector<int32_t> items;
};
struct BoolArray {
  std::vector<bool> items;
};
struct StringObject {
  std::string text;
};
using Object = std::variant<ClassObject, Int32Array, BoolArray, StringObject>;

struct ObjectGraph {
  int32_t rootId = 0;
  std::unordered_map<int32_t, Object> objects;

  const Object* Find(int32_t id) const;
};

}  // namespace nrbf

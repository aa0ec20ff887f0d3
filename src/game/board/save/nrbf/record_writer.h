#pragma once
// Writes the records of a .NET binary object serialisation stream: the same plain objects of
// primitives and primitive arrays the record reader understands.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/board/save/nrbf/nrbf_format.h"

namespace nrbf {

class RecordWriter {
 public:
  struct Member {
    std::string name;
    BinaryType binary = BinaryType::Primitive;
    PrimitiveType primitive = PrimitiveType::Int32;
  };

  void Header(int32_t rootId);
  void Library(int32_t libraryId, std::string_view name);
  // A class record; its member values follow as the next records, in member order.
  void ClassWithMembersAndTypes(int32_t objectId, std::string_view className, const std::vector<Member>& members,
                                int32_t libraryId);
  void MemberReference(int32_t idRef);
  void Int32Array(int32_t objectId, std::span<const int32_t> items);
  void End();

  const std::string& Bytes() const { return bytes_; }

 private:
  void Byte(uint8_t b) { bytes_.push_back(static_cast<char>(b)); }
  void Int32(int32_t v);
  void LengthPrefixedString(std::string_view text);

  std::string bytes_;
};

}  // namespace nrbf

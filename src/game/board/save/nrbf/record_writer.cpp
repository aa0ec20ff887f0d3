/*
 * Appends each record to one growing string in the order of the calls, and does not check that
 * order. A caller writes the header first, then libraries and objects, with a class's member
 * values straight after its class record, and End last.
 */
#include "game/board/save/nrbf/record_writer.h"

namespace nrbf {

void RecordWriter::Header(int32_t rootId) {
  Byte(static_cast<uint8_t>(RecordType::SerializedStreamHeader));
  Int32(rootId);
  Int32(-1);  // header id
  Int32(1);   // major version
  Int32(0);   // minor version
}

void RecordWriter::Library(int32_t libraryId, std::string_view name) {
  Byte(static_cast<uint8_t>(RecordType::BinaryLibrary));
  Int32(libraryId);
  LengthPrefixedString(name);
}

void RecordWriter::ClassWithMembersAndTypes(int32_t objectId, std::string_view className,
                                            const std::vector<Member>& members, int32_t libraryId) {
  Byte(static_cast<uint8_t>(RecordType::ClassWithMembersAndTypes));
  Int32(objectId);
  LengthPrefixedString(className);
  Int32(static_cast<int32_t>(members.size()));
  // Names, type codes and primitive codes go out as three separate runs, the order in which the
  // record reader takes them back.
  for (const Member& m : members) LengthPrefixedString(m.name);
  for (const Member& m : members) Byte(static_cast<uint8_t>(m.binary));
  for (const Member& m : members)
    if (m.binary == BinaryType::Primitive || m.binary == BinaryType::PrimitiveArray)
      Byte(static_cast<uint8_t>(m.primitive));
  Int32(libraryId);
}

void RecordWriter::MemberReference(int32_t idRef) {
  Byte(static_cast<uint8_t>(RecordType::MemberReference));
  Int32(idRef);
}

void RecordWriter::Int32Array(int32_t objectId, std::span<const int32_t> items) {
  Byte(static_cast<uint8_t>(RecordType::ArraySinglePrimitive));
  Int32(objectId);
  Int32(static_cast<int32_t>(items.size()));
  Byte(static_cast<uint8_t>(PrimitiveType::Int32));
  for (const int32_t v : items) Int32(v);
}

void RecordWriter::End() { Byte(static_cast<uint8_t>(RecordType::MessageEnd)); }

void RecordWriter::Int32(int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) Byte(static_cast<uint8_t>(u >> (8 * i)));
}

void RecordWriter::LengthPrefixedString(std::string_view text) {
  auto length = static_cast<uint32_t>(text.size());
  // Writes seven bits at a time, lowest first: 300 becomes AC 02. The body runs at least once, so
  // an empty text still gets its single zero length byte.
  do {
    uint8_t part = length & 0x7Fu;
    length >>= 7;
    if (length != 0) part |= 0x80u;
    Byte(part);
  } while (length != 0);
  bytes_.append(text);
}

}  // namespace nrbf

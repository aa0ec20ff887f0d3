/*
 * Turns the raw bytes of a stream into an ObjectGraph in one forward pass. ReadRecords runs a
 * RecordParser, which checks the header and then reads top-level records until the message end;
 * class records read their member values in place, going down into inline objects. Bytes are read
 * through ByteCursor, whose sticky error is the one sign of failure: after it the readers return
 * dummy values and Register stores nothing more. Class metadata must come before the objects that
 * reuse it, while references between objects are not resolved here.
 */
#include "game/board/save/nrbf/record_reader.h"

#include <string_view>
#include <unordered_set>
#include <utility>

namespace nrbf {

namespace {

// Nested inline objects are read recursively; an object holding lists needs three levels.
constexpr int kMaxNesting = 32;

// A null run fills many member slots from five bytes, and objects sharing class metadata
// repeat it, so member slots are budgeted against the stream length.
constexpr size_t kMemberSlotsPerByte = 4;
constexpr size_t kMemberSlotsBase = 1024;

// Bounds-checked little-endian reads. The first failure sticks: later reads return zero and
// callers only need to test Failed() where a loop could otherwise keep going.
class ByteCursor {
 public:
  explicit ByteCursor(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  bool Failed() const { return !error_.empty(); }
  const std::string& Error() const { return error_; }
  size_t Offset() const { return offset_; }
  size_t Remaining() const { return bytes_.size() - offset_; }

  void Fail(std::string message) {
    if (error_.empty()) error_ = std::move(message) + " at offset " + std::to_string(offset_);
  }

  bool Has(size_t count) {
    if (Failed()) return false;
    if (count > Remaining()) {
      Fail("truncated stream: " + std::to_string(count) + " bytes needed, " + std::to_string(Remaining()) + " left");
      return false;
    }
    return true;
  }

  uint64_t UnsignedLE(size_t width) {
    if (!Has(width)) return 0;
    uint64_t value = 0;
    // Each byte is widened before the shift, as a promoted int could not be shifted by 32 or more;
    // width must be at most 8. The bytes 2C 01 00 00 give 0x2C + 0x01 * 256 = 300.
    for (size_t i = 0; i < width; ++i) value |= uint64_t{bytes_[offset_ + i]} << (8 * i);
    offset_ += width;
    return value;
  }

  uint8_t Byte() { return static_cast<uint8_t>(UnsignedLE(1)); }
  int32_t Int32() { return static_cast<int32_t>(static_cast<uint32_t>(UnsignedLE(4))); }

  // A count that must be non-negative and cannot exceed what the remaining bytes could hold
  // at `minBytesEach` per element.
  int32_t Count(std::string_view what, size_t minBytesEach) {
    const int32_t count = Int32();
    if (Failed()) return 0;
    if (count < 0) {
      Fail("negative " + std::string(what) + " " + std::to_string(count));
      return 0;
    }
    // The product is taken in 64 bits, so a huge count cannot wrap into a small one. With 10 bytes
    // left and 2 per element, 5 passes and 6 is refused.
    if (static_cast<uint64_t>(count) * minBytesEach > Remaining()) {
      Fail(std::string(what) + " " + std::to_string(count) + " exceeds the remaining " + std::to_string(Remaining()) +
           " bytes");
      return 0;
    }
    return count;
  }

  // Length prefixed with a 7-bit variable-length integer of at most five bytes.
  std::string LengthPrefixedString() {
    uint32_t length = 0;
    // Each byte gives seven bits, lowest first, and its high bit says that more follow: AC 02
    // gives 0x2C + (2 << 7) = 44 + 256 = 300. The loop ends at a byte without the high bit, at a
    // failed read or by the five-byte test.
    for (int i = 0;; ++i) {
      if (i == 5) {
        Fail("string length prefix longer than five bytes");
        return {};
      }
      const uint8_t part = Byte();
      if (Failed()) return {};
      length |= uint32_t{part & 0x7Fu} << (7 * i);
      if ((part & 0x80u) == 0) break;
    }
    if (length > 0x7FFFFFFFu) {
      Fail("string length " + std::to_string(length) + " out of range");
      return {};
    }
    if (!Has(length)) return {};
    std::string text(reinterpret_cast<const char*>(bytes_.data() + offset_), length);
    offset_ += length;
    return text;
  }

 private:
  std::span<const uint8_t> bytes_;
  size_t offset_ = 0;
  std::string error_;
};

// Reads every record into an id-indexed graph; references are left as ids so that records
// may come in any order.
class RecordParser {
 public:
  explicit RecordParser(std::span<const uint8_t> bytes)
      : in_(bytes), memberSlotsLeft_(kMemberSlotsBase + kMemberSlotsPerByte * bytes.size()) {}

  // Can run once per parser, as success moves the graph out. Bytes after the message end are not
  // looked at, and a stream that stops without one fails as truncated.
  std::optional<ObjectGraph> Parse(std::string* error) {
    ReadHeader();
    // The body is empty because the condition does the reading. Failed() is tested as well, since
    // ReadTopLevelRecord returns true even when the object or library it read has failed.
    while (!in_.Failed() && ReadTopLevelRecord()) {
    }
    if (in_.Failed()) {
      if (error) *error = in_.Error();
      return std::nullopt;
    }
    return std::move(graph_);
  }

 private:
  void ReadHeader() {
    // An empty stream passes this test, as a failed read gives 0, the header's own code; the
    // truncation error is already set by then and is the one reported.
    if (in_.Byte() != static_cast<uint8_t>(RecordType::SerializedStreamHeader)) {
      in_.Fail("stream does not start with a serialization header");
      return;
    }
    graph_.rootId = in_.Int32();
    in_.Int32();  // header id
    const int32_t major = in_.Int32();
    const int32_t minor = in_.Int32();
    if (!in_.Failed() && (major != 1 || minor != 0)) {
      in_.Fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
    }
  }

  // Returns false once the message end is read.
  bool ReadTopLevelRecord() {
    const size_t at = in_.Offset();
    const uint8_t type = in_.Byte();
    if (in_.Failed()) return false;
    switch (static_cast<RecordType>(type)) {
      case RecordType::MessageEnd:
        return false;
      case RecordType::BinaryLibrary:
        ReadLibrary();
        return true;
      case RecordType::ClassWithId:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes:
      case RecordType::BinaryObjectString:
      case RecordType::ArraySinglePrimitive:
        ReadObjectRecord(static_cast<RecordType>(type), 0);
        return true;
      default:
        FailRecordType(type, at);
        return false;
    }
  }

  void FailRecordType(uint8_t type, size_t at) {
    in_.Fail("unexpected record type " + std::to_string(type) + " (record at " + std::to_string(at) + ")");
  }

  void ReadLibrary() {
    const int32_t id = in_.Int32();
    in_.LengthPrefixedString();  // the library name is not checked
    if (!in_.Failed() && !libraryIds_.insert(id).second) {
      in_.Fail("library id " + std::to_string(id) + " used twice");
    }
  }

  // Reads one object record whose type byte is already consumed; returns its id.
  int32_t ReadObjectRecord(RecordType type, int depth) {
    // Top-level objects are at depth 0 and each inline one adds 1, so depth 32 is still read and
    // 33 is refused, which bounds the recursion.
    if (depth > kMaxNesting) {
      in_.Fail("objects nested deeper than " + std::to_string(kMaxNesting));
      return 0;
    }
    switch (type) {
      case RecordType::ClassWithId:
        return ReadClassWithId(depth);
      case RecordType::SystemClassWithMembersAndTypes:
        return ReadClassWithMembersAndTypes(false, depth);
      case RecordType::ClassWithMembersAndTypes:
        return ReadClassWithMembersAndTypes(true, depth);
      case RecordType::BinaryObjectString:
        return ReadObjectString();
      case RecordType::ArraySinglePrimitive:
        return ReadArraySinglePrimitive();
      default:
        FailRecordType(static_cast<uint8_t>(type), in_.Offset() - 1);
        return 0;
    }
  }

  // Takes the fields in stream order: id, class name, member names, member types, the library id
  // if the record has one, then the values. Names and types end up as parallel vectors.
  int32_t ReadClassWithMembersAndTypes(bool hasLibraryId, int depth) {
    auto layout = std::make_shared<ClassLayout>();
    const int32_t id = in_.Int32();
    in_.LengthPrefixedString();                                // class name; members are found by name
    const int32_t memberCount = in_.Count("member count", 2);  // a name byte and a type byte each
    for (int32_t i = 0; i < memberCount && !in_.Failed(); ++i) {
      layout->memberNames.push_back(in_.LengthPrefixedString());
    }
    ReadMemberTypes(memberCount, *layout);
    if (hasLibraryId) in_.Int32();
    if (in_.Failed()) return 0;
    // Stored before the values are read, so an object nested among them can already reuse this
    // layout through ClassWithId.
    if (!layouts_.emplace(id, layout).second) {
      in_.Fail("class metadata id " + std::to_string(id) + " used twice");
      return 0;
    }
    ReadClassValues(id, std::move(layout), depth);
    return id;
  }

  // Needs two passes, as the stream gives the type bytes of all members first and then the extra
  // data of those that have some. For an Int32 member followed by a String member the bytes are 0,
  // 1, then 8.
  void ReadMemberTypes(int32_t memberCount, ClassLayout& layout) {
    for (int32_t i = 0; i < memberCount && !in_.Failed(); ++i) {
      const uint8_t binary = in_.Byte();
      if (binary > static_cast<uint8_t>(BinaryType::PrimitiveArray)) {
        in_.Fail("unknown member type " + std::to_string(binary));
        return;
      }
      layout.memberTypes.push_back({static_cast<BinaryType>(binary), 0});
    }
    for (MemberType& type : layout.memberTypes) {
      if (in_.Failed()) return;
      switch (type.binary) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
          type.primitive = in_.Byte();
          break;
        // The names and ids read in the class cases are not kept, but without reading them the
        // cursor would be misplaced for the next member.
        case BinaryType::SystemClass:
          in_.LengthPrefixedString();
          break;
        case BinaryType::Class:
          in_.LengthPrefixedString();
          in_.Int32();
          break;
        default:
          break;
      }
    }
  }

  int32_t ReadClassWithId(int depth) {
    const int32_t id = in_.Int32();
    const int32_t metadataId = in_.Int32();
    if (in_.Failed()) return 0;
    const auto layout = layouts_.find(metadataId);
    if (layout == layouts_.end()) {
      in_.Fail("object " + std::to_string(id) + " uses unknown class metadata " + std::to_string(metadataId));
      return 0;
    }
    ReadClassValues(id, layout->second, depth);
    return id;
  }

  void ReadClassValues(int32_t id, std::shared_ptr<const ClassLayout> layout, int depth) {
    ClassObject object;
    const size_t memberCount = layout->memberTypes.size();
    // Charged before reserve, so no memory is taken for slots the budget refuses. The budget
    // covers the whole stream and is not given back.
    if (memberCount > memberSlotsLeft_) {
      in_.Fail("object " + std::to_string(id) + " has more member values than the stream can hold");
      return;
    }
    memberSlotsLeft_ -= memberCount;
    object.values.reserve(memberCount);
    // The number of values so far picks the next member's type, which stays right after a null run
    // has filled several slots. Each call appends at least one value or fails, so the loop ends.
    while (object.values.size() < memberCount && !in_.Failed()) {
      ReadMemberValue(layout->memberTypes[object.values.size()], memberCount, object.values, depth);
    }
    object.layout = std::move(layout);
    Register(id, std::move(object));
  }

  // Appends one value, or several for a run of nulls.
  void ReadMemberValue(MemberType type, size_t memberCount, std::vector<Value>& values, int depth) {
    // A primitive member has no record type byte in front of its value, so it has to be handled
    // before one is read.
    if (type.binary == BinaryType::Primitive) {
      values.push_back(ReadPrimitive(type.primitive));
      return;
    }
    size_t at = in_.Offset();
    uint8_t record = in_.Byte();
    // A library record can stand before a member's value; it fills no slot, so reading goes on to
    // the next record.
    while (!in_.Failed() && record == static_cast<uint8_t>(RecordType::BinaryLibrary)) {
      ReadLibrary();
      at = in_.Offset();
      record = in_.Byte();
    }
    if (in_.Failed()) return;
    switch (static_cast<RecordType>(record)) {
      case RecordType::ObjectNull:
        values.push_back(NullValue{});
        return;
      case RecordType::ObjectNullMultiple256:
        AppendNulls(in_.Byte(), memberCount, values);
        return;
      case RecordType::ObjectNullMultiple:
        AppendNulls(in_.Int32(), memberCount, values);
        return;
      case RecordType::MemberReference:
        values.push_back(Reference{in_.Int32()});
        return;
      case RecordType::MemberPrimitiveTyped:
        values.push_back(ReadPrimitive(in_.Byte()));
        return;
      case RecordType::ClassWithId:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes:
      case RecordType::BinaryObjectString:
      case RecordType::ArraySinglePrimitive:
        // The inline object enters the graph under its own id and the member keeps just a
        // reference to it.
        values.push_back(Reference{ReadObjectRecord(static_cast<RecordType>(record), depth + 1)});
        return;
      default:
        FailRecordType(record, at);
        return;
    }
  }

  // The 64-bit count takes both the unsigned byte and the signed 32-bit form unchanged, so a
  // negative run is refused instead of wrapping. With 5 members and 2 values read, a run of 3 fits
  // and 4 fails.
  void AppendNulls(int64_t count, size_t memberCount, std::vector<Value>& values) {
    if (in_.Failed()) return;
    const size_t left = memberCount - values.size();
    if (count < 1 || static_cast<uint64_t>(count) > left) {
      in_.Fail("null run of " + std::to_string(count) + " where " + std::to_string(left) + " members are left");
      return;
    }
    values.insert(values.end(), static_cast<size_t>(count), NullValue{});
  }

  PrimitiveValue ReadPrimitive(uint8_t type) {
    const size_t width = PrimitiveWidth(type);
    // Width 0 must stop here, as reading no bytes would succeed and pass for a value of zero.
    if (width == 0) {
      in_.Fail("unsupported primitive type " + std::to_string(type));
      return {};
    }
    return {type, in_.UnsignedLE(width)};
  }

  int32_t ReadObjectString() {
    const int32_t id = in_.Int32();
    std::string text = in_.LengthPrefixedString();
    if (in_.Failed()) return 0;
    Register(id, StringObject{std::move(text)});
    return id;
  }

  int32_t ReadArraySinglePrimitive() {
    const int32_t id = in_.Int32();
    const int32_t length = in_.Int32();
    const uint8_t type = in_.Byte();
    if (in_.Failed()) return 0;
    if (length < 0) {
      in_.Fail("array " + std::to_string(id) + " has negative length " + std::to_string(length));
      return 0;
    }
    const auto count = static_cast<size_t>(length);
    switch (static_cast<PrimitiveType>(type)) {
      case PrimitiveType::Int32: {
        // Tested before reserve, so a length the stream cannot back fails without allocating: 1000
        // items need 4000 bytes left.
        if (!in_.Has(count * 4)) return 0;
        Int32Array array;
        array.items.reserve(count);
        for (size_t i = 0; i < count; ++i) array.items.push_back(in_.Int32());
        Register(id, std::move(array));
        return id;
      }
      case PrimitiveType::Boolean: {
        if (!in_.Has(count)) return 0;
        BoolArray array;
        array.items.reserve(count);
        for (size_t i = 0; i < count; ++i) array.items.push_back(in_.Byte() != 0);
        Register(id, std::move(array));
        return id;
      }
      default:
        in_.Fail("unsupported array element type " + std::to_string(type));
        return 0;
    }
  }

  void Register(int32_t id, Object object) {
    if (in_.Failed()) return;
    // Classes, strings and arrays share one id space. emplace keeps the first object of an id, and
    // a second one fails the read.
    if (!graph_.objects.emplace(id, std::move(object)).second) {
      in_.Fail("object id " + std::to_string(id) + " used twice");
    }
  }

  ByteCursor in_;
  size_t memberSlotsLeft_;
  ObjectGraph graph_;
  std::unordered_map<int32_t, std::shared_ptr<const ClassLayout>> layouts_;
  std::unordered_set<int32_t> libraryIds_;
};

}  // namespace

// The graph holds copies, so bytes need to stay valid only during this call. On failure the result
// is empty and error, if not null, gets the reason; on success error is left as it was.
std::optional<ObjectGraph> ReadRecords(std::span<const uint8_t> bytes, std::string* error) {
  return RecordParser(bytes).Parse(error);
}

}  // namespace nrbf

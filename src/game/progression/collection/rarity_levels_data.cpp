/*
 * Converts the rarity level array to a .NET binary serialisation stream and back. The writer emits
 * a fixed sequence: header, library, a class with one member that points to the array, the array,
 * and the end mark. The reader first builds the whole object graph, then walks from the root to
 * the member to the array, and gives up with a reason at the first step that does not fit.
 */
#include "game/progression/collection/rarity_levels_data.h"

#include <variant>

#include "game/board/save/nrbf/record_reader.h"
#include "game/board/save/nrbf/record_writer.h"

namespace MinionsCollection {
namespace {
// These ids tie the records of one written stream together and must differ from each other. The
// reader follows the ids it finds in the stream instead, so other numbering still reads.
constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;
constexpr int32_t kArrayId = 3;
constexpr const char* kLibrary = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr const char* kMember = "RarityLevelsArray";
// The class with its namespace, as .NET names it; a reader of .NET's own cannot load the bare name.
// Files written with the bare name still read: members are found by name, the class is not checked.
constexpr const char* kClass = "MinionsCollection.RarityLevelsData";
}  // namespace

std::string WriteRarityLevelsData(const RarityLevelsData& data) {
  nrbf::RecordWriter out;
  out.Header(kRootId);
  out.Library(kLibraryId, kLibrary);
  out.ClassWithMembersAndTypes(kRootId, kClass,
                               {{kMember, nrbf::BinaryType::PrimitiveArray, nrbf::PrimitiveType::Int32}}, kLibraryId);
  // Stands as the value of the class's only member, so it comes straight after the class record;
  // the array follows under the same id.
  out.MemberReference(kArrayId);
  out.Int32Array(kArrayId, data.RarityLevelsArray);
  out.End();
  return out.Bytes();
}

std::optional<RarityLevelsData> ReadRarityLevelsData(std::span<const uint8_t> bytes, std::string* error) {
  auto fail = [error](std::string reason) -> std::optional<RarityLevelsData> {
    if (error) *error = std::move(reason);
    return std::nullopt;
  };
  const std::optional<nrbf::ObjectGraph> graph = nrbf::ReadRecords(bytes, error);
  if (!graph) return std::nullopt;
  const nrbf::Object* root = graph->Find(graph->rootId);
  const auto* object = root ? std::get_if<nrbf::ClassObject>(root) : nullptr;
  if (!object) return fail("root object is not a class object");
  const nrbf::Value* member = object->Member(kMember);
  if (!member) return fail(std::string("member '") + kMember + "' is missing");
  // A null member counts as a valid save without levels: the result is an empty array, not
  // nullopt.
  if (std::holds_alternative<nrbf::NullValue>(*member)) return RarityLevelsData{};
  const auto* reference = std::get_if<nrbf::Reference>(member);
  // Each lookup passes null on to the next, so the one check below covers an inline value, an id
  // with no object and an object of another type.
  const nrbf::Object* target = reference ? graph->Find(reference->id) : nullptr;
  const auto* array = target ? std::get_if<nrbf::Int32Array>(target) : nullptr;
  if (!array) return fail(std::string("member '") + kMember + "' is not an int32 array");
  return RarityLevelsData{array->items};
}

}  // namespace MinionsCollection

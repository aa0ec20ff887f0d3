/*
 * Checks the reader that turns a .NET binary stream into a graph of objects found by id. A small
 * stream with a class, a string and a nested object is composed with RecordWriter, then read whole
 * and followed from the root through its references. The second test cuts the same stream short
 * and expects an error that says so.
 */
#include "game/board/save/nrbf/record_reader.h"

#include <gtest/gtest.h>

#include <bit>

#include "game/board/save/nrbf_builder.h"

namespace {

using nrbf_test::RecordWriter;

// Any class, not only a save: a name, a score and a nested tag object, with a string by reference.
std::vector<uint8_t> PlayerRecord() {
  RecordWriter w;
  w.Header(1).Library(2, "Any.Assembly");
  w.ClassWithMembersAndTypes(1, "Player",
                             {{"Name", nrbf_test::kString, 0, {}, 0},
                              nrbf_test::PrimitiveMember("Score", nrbf_test::kDouble),
                              nrbf_test::ObjectMember("Tag")},
                             2)
      .Reference(3)
      .Double(12.5);
  // The value of Tag stands here in full, right after the other two values of Player. The string
  // with id 3 comes later than the reference to it, so the reader has to cope with ids it has not
  // met yet.
  w.SystemClassWithMembersAndTypes(4, "Tag", {nrbf_test::PrimitiveMember("Level", nrbf_test::kInt32)}).Int32(7);
  w.ObjectString(3, "Ada");
  return w.MessageEnd().Bytes();
}

TEST(NrbfRecordReader, ReadsAnyClassIntoAGraphOfObjectsById) {
  std::string error;
  const std::optional<nrbf::ObjectGraph> graph = nrbf::ReadRecords(PlayerRecord(), &error);
  ASSERT_TRUE(graph) << error;
  EXPECT_EQ(graph->rootId, 1);

  const auto* player = std::get_if<nrbf::ClassObject>(graph->Find(1));
  ASSERT_NE(player, nullptr);
  const auto* name = std::get_if<nrbf::Reference>(player->Member("Name"));
  ASSERT_NE(name, nullptr);
  const auto* text = std::get_if<nrbf::StringObject>(graph->Find(name->id));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, "Ada");

  const auto* score = std::get_if<nrbf::PrimitiveValue>(player->Member("Score"));
  ASSERT_NE(score, nullptr);
  // A primitive keeps its raw bits whatever its type: a double has to be cast back, while the
  // Int32 below can be compared as a number.
  EXPECT_EQ(std::bit_cast<double>(score->bits), 12.5);

  // The tag was written in place, but the graph still gives a reference, so nested and separate
  // objects are followed alike.
  const auto* tagRef = std::get_if<nrbf::Reference>(player->Member("Tag"));
  ASSERT_NE(tagRef, nullptr);
  const auto* tag = std::get_if<nrbf::ClassObject>(graph->Find(tagRef->id));
  ASSERT_NE(tag, nullptr);
  const auto* level = std::get_if<nrbf::PrimitiveValue>(tag->Member("Level"));
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->bits, 7u);
  EXPECT_EQ(player->Member("Missing"), nullptr);
  EXPECT_EQ(graph->Find(99), nullptr);
}

TEST(NrbfRecordReader, ACutStreamIsRefusedWithWhereItEnded) {
  std::vector<uint8_t> bytes = PlayerRecord();
  // Six bytes take away the end record, the letters and length of "Ada" and the last byte of its
  // id, so the stream ends in the middle of a number.
  bytes.resize(bytes.size() - 6);
  std::string error;
  EXPECT_FALSE(nrbf::ReadRecords(bytes, &error));
  EXPECT_NE(error.find("truncated stream"), std::string::npos) << error;
}

}  // namespace

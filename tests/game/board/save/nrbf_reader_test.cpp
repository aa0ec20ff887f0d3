/*
 * Builds save streams in memory, either as a whole file from a SaveData or record by record, and
 * feeds them to ReadSaveData. Accepted streams are compared with the values that went in; refused
 * ones must give a reason containing an expected phrase, so that a stream rejected for some other
 * cause still fails the test. Most hand-made streams share one minimal root object, into which a
 * test injects its two board list values and the records that follow. That keeps the rest of the
 * stream valid and leaves the injected part as the only cause of a refusal.
 */
#include <gtest/gtest.h>

#include <climits>

#include "game/board/save/nrbf_builder.h"
#include "game/board/save/older_save_file.h"

namespace {

using nrbf_test::BuildSaveDataFile;
using nrbf_test::Layout;
using nrbf_test::RecordWriter;
using nrbf_test::SampleSaveData;
using nrbf_test::SaveFileOptions;

// Lets tests that expect success leave out the error text.
std::optional<SaveData> Read(const std::vector<uint8_t>& bytes, std::string* error = nullptr) {
  return ReadSaveData(bytes, error);
}

// Reading must fail, with a reason that contains `reason`.
void ExpectRefused(const std::vector<uint8_t>& bytes, std::string_view reason) {
  // Only a part of the message is matched, so its surrounding wording may change; the full text is
  // printed when the match fails.
  std::string error;
  EXPECT_FALSE(Read(bytes, &error).has_value());
  EXPECT_NE(error.find(reason), std::string::npos) << "error was: " << error;
}

// Doubles are compared exactly, because the format stores their bits and nothing is rounded on the
// way. For the optional members equality also covers presence: an absent list does not equal an
// empty one.
void ExpectSameSave(const SaveData& expected, const SaveData& actual) {
  EXPECT_EQ(expected.TotalCoins, actual.TotalCoins);
  EXPECT_EQ(expected.CPS, actual.CPS);
  EXPECT_EQ(expected.AllMinionsIndexes, actual.AllMinionsIndexes);
  EXPECT_EQ(expected.AllMinionsCellsIndexes, actual.AllMinionsCellsIndexes);
  EXPECT_EQ(expected.CurrentLevel, actual.CurrentLevel);
  EXPECT_EQ(expected.CurrentLevelProgress, actual.CurrentLevelProgress);
  EXPECT_EQ(expected.LastUnlockedMinionIndex, actual.LastUnlockedMinionIndex);
  EXPECT_EQ(expected.HowManyWasBoughtLst, actual.HowManyWasBoughtLst);
  EXPECT_EQ(expected.MysteryBoxesCount, actual.MysteryBoxesCount);
  EXPECT_EQ(expected.AchievementsCurrLevelLst, actual.AchievementsCurrLevelLst);
  EXPECT_EQ(expected.AchievementsCurrPointsLst, actual.AchievementsCurrPointsLst);
  EXPECT_EQ(expected.AchievementsRewardAvailableLst, actual.AchievementsRewardAvailableLst);
}

// The required members only: the scalars and the two board lists.
std::vector<nrbf_test::Member> MinimalRootMembers() {
  using nrbf_test::PrimitiveMember;
  using nrbf_test::SystemClassMember;
  // The order is relied on elsewhere: MinimalFile writes its values in this sequence, and two
  // tests replace entries by position, index 0 for TotalCoins and index 4 for CurrentLevel.
  return {PrimitiveMember("TotalCoins", nrbf_test::kDouble),
          PrimitiveMember("CPS", nrbf_test::kDouble),
          SystemClassMember("AllMinionsIndexes", nrbf_test::kInt32ListClass),
          SystemClassMember("AllMinionsCellsIndexes", nrbf_test::kInt32ListClass),
          PrimitiveMember("CurrentLevel", nrbf_test::kInt32),
          PrimitiveMember("CurrentLevelProgress", nrbf_test::kInt32),
          PrimitiveMember("LastUnlockedMinionIndex", nrbf_test::kInt32)};
}

// Header, library and the minimal root with its scalar values; the two board list members
// are written by `lists`, then `rest` adds the remaining records (without the message end).
template <typename Lists, typename Rest>
std::vector<uint8_t> MinimalFile(Lists lists, Rest rest) {
  // Member values carry no names in the stream and are matched by position. `lists` must therefore
  // write exactly two values; with one too few, the raw Int32 for CurrentLevel would be read as a
  // record type.
  RecordWriter w;
  w.Header(1).Library(2, "Assembly-CSharp");
  // Root object 1 belongs to library 2; the two doubles are TotalCoins 5 and CPS 1.
  w.ClassWithMembersAndTypes(1, "SaveData", MinimalRootMembers(), 2).Double(5).Double(1);
  lists(w);
  // CurrentLevel 1, CurrentLevelProgress 2 and LastUnlockedMinionIndex 3, written as bare values
  // without record types. They complete the root, so whatever `rest` writes stands at the top
  // level of the stream.
  w.Int32(1).Int32(2).Int32(3);
  rest(w);
  return w.MessageEnd().Bytes();
}

// The parameter is the order in which the builder places lists and their arrays; the expected
// result is the same for each order.
class LayoutTest : public ::testing::TestWithParam<Layout> {};

TEST_P(LayoutTest, ReadsEveryMember) {
  const SaveData expected = SampleSaveData();
  const std::optional<SaveData> read = Read(BuildSaveDataFile(expected, {.layout = GetParam()}));
  ASSERT_TRUE(read.has_value());
  ExpectSameSave(expected, *read);
}

TEST_P(LayoutTest, TakesOnlySizeItemsWhenCapacityIsLarger) {
  const SaveData expected = SampleSaveData();
  // Gives the backing arrays four slots beyond _size, as a .NET list has after growing. The spare
  // slots hold 999, so an item read past _size shows up in the comparison.
  const auto bytes = BuildSaveDataFile(expected, {.layout = GetParam(), .extraCapacity = 4, .spareValue = 999});
  const std::optional<SaveData> read = Read(bytes);
  ASSERT_TRUE(read.has_value());
  ExpectSameSave(expected, *read);
}

TEST_P(LayoutTest, EveryTruncationIsRefused) {
  const auto bytes = BuildSaveDataFile(SampleSaveData(), {.layout = GetParam()});
  // Tries each proper prefix, from no bytes up to all but the last one. The longest cut lacks only
  // the message end, so even a stream with complete data must be refused without it.
  for (size_t length = 0; length < bytes.size(); ++length) {
    std::string error;
    const std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + length);
    EXPECT_FALSE(Read(cut, &error).has_value()) << "length " << length;
    // A refusal without a reason would leave the caller nothing to report.
    EXPECT_FALSE(error.empty()) << "length " << length;
  }
}

// Runs the three LayoutTest cases for each of the three orders, nine tests in total, with the
// layout name in the test name.
INSTANTIATE_TEST_SUITE_P(RecordOrders, LayoutTest,
                         ::testing::Values(Layout::DotNet, Layout::ArraysFirst, Layout::Inline), [](const auto& info) {
                           switch (info.param) {
                             case Layout::DotNet:
                               return "DotNet";
                             case Layout::ArraysFirst:
                               return "ArraysFirst";
                             case Layout::Inline:
                               return "Inline";
                           }
                           // Reached only by a layout that has no case above; it keeps the lambda
                           // returning a value on each path.
                           return "Unknown";
                         });

// Null has two meanings here: the board lists are plain vectors and become empty, while the other
// lists are optional and lose their value, so a caller can tell "not saved" from "saved as empty".
TEST(NrbfReader, NullListsReadAsAbsentAndNullBoardListsAsEmpty) {
  const SaveData sample = SampleSaveData();
  const SaveFileOptions options{.nullLists = {"AllMinionsIndexes", "AllMinionsCellsIndexes", "HowManyWasBoughtLst",
                                              "AchievementsCurrLevelLst", "AchievementsCurrPointsLst",
                                              "AchievementsRewardAvailableLst"}};
  const std::optional<SaveData> read = Read(BuildSaveDataFile(sample, options));
  ASSERT_TRUE(read.has_value());
  EXPECT_TRUE(read->AllMinionsIndexes.empty());
  EXPECT_TRUE(read->AllMinionsCellsIndexes.empty());
  EXPECT_FALSE(read->HowManyWasBoughtLst.has_value());
  EXPECT_FALSE(read->AchievementsCurrLevelLst.has_value());
  EXPECT_FALSE(read->AchievementsCurrPointsLst.has_value());
  EXPECT_FALSE(read->AchievementsRewardAvailableLst.has_value());
  // Scalars that stand before and after the null lists must still land in their own members, which
  // shows that each null used up exactly one slot.
  EXPECT_EQ(sample.TotalCoins, read->TotalCoins);
  EXPECT_EQ(sample.LastUnlockedMinionIndex, read->LastUnlockedMinionIndex);
}

// Here the class layout does not name the members at all, unlike the null lists above, where the
// member exists and its value is null.
TEST(NrbfReader, OptionalMembersMayBeMissing) {
  const SaveFileOptions options{.omitted = {"HowManyWasBoughtLst", "MysteryBoxesCount", "AchievementsCurrLevelLst",
                                            "AchievementsCurrPointsLst", "AchievementsRewardAvailableLst"}};
  const std::optional<SaveData> read = Read(BuildSaveDataFile(SampleSaveData(), options));
  ASSERT_TRUE(read.has_value());
  EXPECT_FALSE(read->HowManyWasBoughtLst.has_value());
  EXPECT_FALSE(read->MysteryBoxesCount.has_value());
  EXPECT_FALSE(read->AchievementsRewardAvailableLst.has_value());
  EXPECT_EQ(SampleSaveData().AllMinionsIndexes, read->AllMinionsIndexes);
}

// Leaves out one member at a time, and the message must name that member, so a refusal for another
// reason does not count.
TEST(NrbfReader, RequiredMembersMustBePresent) {
  for (const char* member : {"TotalCoins", "CPS", "AllMinionsIndexes", "AllMinionsCellsIndexes", "CurrentLevel",
                             "CurrentLevelProgress", "LastUnlockedMinionIndex"}) {
    SCOPED_TRACE(member);
    ExpectRefused(BuildSaveDataFile(SampleSaveData(), {.omitted = {member}}),
                  "'" + std::string(member) + "' is missing");
  }
}

TEST(NrbfReader, EmptyListsAndASharedEmptyArray) {
  // Empty lists may all point at one shared zero-length array.
  const auto bytes = MinimalFile([](RecordWriter& w) { w.Reference(3).Reference(4); },
                                 [](RecordWriter& w) {
                                   // List 3 points at array 5 with _size 0. Object 4 reuses the
                                   // layout of object 3, so its three values follow directly: the
                                   // same array 5, _size 0 and _version 0.
                                   w.Int32ListObject(3, 5, 0).ClassWithId(4, 3).Reference(5).Int32(0).Int32(0);
                                   // Comes after both lists that refer to it, so references have
                                   // to be resolved once the whole stream is read.
                                   w.Int32Array(5, {});
                                 });
  const std::optional<SaveData> read = Read(bytes);
  ASSERT_TRUE(read.has_value());
  EXPECT_TRUE(read->AllMinionsIndexes.empty());
  EXPECT_TRUE(read->AllMinionsCellsIndexes.empty());
  EXPECT_EQ(5.0, read->TotalCoins);
  EXPECT_EQ(1, read->CurrentLevel);
  // The last scalar in the root; it would be wrong if the list references had shifted the values
  // after them.
  EXPECT_EQ(3, read->LastUnlockedMinionIndex);
}

TEST(NrbfReader, AcceptsBoxedPrimitivesNullRunsAndLibrariesBeforeInlineObjects) {
  using nrbf_test::ObjectMember;
  std::vector<nrbf_test::Member> members = MinimalRootMembers();
  // Declaring the member as a plain object means its value arrives as a full record with its own
  // type, not as four bare bytes.
  members[4] = ObjectMember("CurrentLevel");
  members.push_back(ObjectMember("Spare1"));
  members.push_back(ObjectMember("Spare2"));
  members.push_back(ObjectMember("Spare3"));
  RecordWriter w;
  w.Header(1).Library(2, "Assembly-CSharp");
  w.ClassWithMembersAndTypes(1, "SaveData", members, 2).Double(5).Double(1);
  // A library record may come before an object in a member's place and must not count as the value
  // itself. List 3 then stands inline, with one item in array 4.
  w.Library(7, "mscorlib").Int32ListObject(3, 4, 1);  // nested in the root's values
  // The second board list is the same object 3, which is why both lists read as {11} below.
  w.Reference(3);
  // The boxed 8 fills CurrentLevel; 2 and 3 are bare again because the next two members are still
  // declared as Int32.
  w.PrimitiveTypedInt32(8).Int32(2).Int32(3);
  // One null for each spare member in each of the three encodings: a single null, a run with a
  // one-byte count and a run with a four-byte count, both runs of length one.
  w.Null().NullMultiple256(1).NullMultiple(1);
  w.Int32Array(4, {11}).MessageEnd();
  const std::optional<SaveData> read = Read(w.Bytes());
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(std::vector<int32_t>{11}, read->AllMinionsIndexes);
  EXPECT_EQ(std::vector<int32_t>{11}, read->AllMinionsCellsIndexes);
  EXPECT_EQ(8, read->CurrentLevel);
}

TEST(NrbfReader, WrongCountsAreRefused) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* reason;
  };
  // Points both board lists at object 3 and leaves it to the case to write that object after the
  // root.
  auto withLists = [](auto listRecords) {
    return MinimalFile([](RecordWriter& w) { w.Reference(3).Reference(3); }, listRecords);
  };
  const std::vector<Case> cases = {
      {"size beyond array", withLists([](RecordWriter& w) {
         // Claims three items over an array that holds 1 and 2.
         w.Int32ListObject(3, 4, 3).Int32Array(4, {1, 2});
       }),
       "_size 3 but 2 items"},
      {"negative size", withLists([](RecordWriter& w) {
         w.Int32ListObject(3, 4, -1).Int32Array(4, {1, 2});
       }),
       "_size -1"},
      {"negative array length", withLists([](RecordWriter& w) {
         // The array record is written field by field, since Int32Array takes its length from real
         // items and cannot state -5: record type, id 4, length, element type.
         w.Int32ListObject(3, 4, 0).Byte(nrbf_test::kArraySinglePrimitive).Int32(4).Int32(-5).Byte(nrbf_test::kInt32);
       }),
       "negative length"},
      {"huge array length", withLists([](RecordWriter& w) {
         // Claims INT_MAX items but supplies one. The length has to be checked against the bytes
         // that are left before memory is reserved for it.
         w.Int32ListObject(3, 4, 0)
             .Byte(nrbf_test::kArraySinglePrimitive)
             .Int32(4)
             .Int32(INT_MAX)
             .Byte(nrbf_test::kInt32)
             .Int32(1);
       }),
       "truncated"},
      {"huge member count", withLists([](RecordWriter& w) {
         // The class stops right after its member count, so the count must be judged before any
         // member name is read.
         w.Byte(nrbf_test::kSystemClassWithMembersAndTypes).Int32(3).String("List").Int32(INT_MAX);
       }),
       "member count"},
      {"negative member count", withLists([](RecordWriter& w) {
         w.Byte(nrbf_test::kSystemClassWithMembersAndTypes).Int32(3).String("List").Int32(-2);
       }),
       "negative member count"},
      {"null run past the last member", withLists([](RecordWriter& w) {
         // The class has one member slot, so a run of two would write past its end.
         w.SystemClassWithMembersAndTypes(3, "List", {nrbf_test::ObjectMember("a")}).NullMultiple(2);
       }),
       "null run of 2"},
      {"empty null run", withLists([](RecordWriter& w) {
         // A run of zero fills no slot, so it cannot stand as a member's value.
         w.SystemClassWithMembersAndTypes(3, "List", {nrbf_test::ObjectMember("a")}).NullMultiple256(0);
       }),
       "null run of 0"},
  };
  // The trace adds the case name to a failure, because the assertion itself sits in the shared
  // helper.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectRefused(c.bytes, c.reason);
  }
}

TEST(NrbfReader, HugeStringLengthIsRefusedWithoutReadingIt) {
  RecordWriter w;
  w.Header(1).Byte(nrbf_test::kLibrary).Int32(2);
  // String lengths are stored seven bits per byte, low bits first, and a set high bit means
  // another byte follows. Four times 0x7F gives 28 one bits and 0x07 adds three more, 31 in all.
  // No text follows, so the length must be refused before a buffer of that size is made.
  w.Byte(0xFF).Byte(0xFF).Byte(0xFF).Byte(0xFF).Byte(0x07);  // 2^31 - 1
  ExpectRefused(w.Bytes(), "truncated");
  RecordWriter tooLong;
  tooLong.Header(1).Byte(nrbf_test::kLibrary).Int32(2);
  // Each byte asks for another one. Five bytes already carry 35 bits, enough for any 32-bit
  // length, so the reader has to give up there and not scan on.
  for (int i = 0; i < 6; ++i) tooLong.Byte(0x80);
  ExpectRefused(tooLong.Bytes(), "longer than five bytes");
}

TEST(NrbfReader, ReferenceLoopsAndDanglingReferencesAreRefused) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* reason;
  };
  // A list's items must be an array, so a reference to a list is refused by kind and cannot be
  // followed round and round. The root is a class object like a list, but has no _size member,
  // hence the different reason. Ids 40 and 41 are never defined, one in place of a list, the other
  // in place of an array.
  const std::vector<Case> cases = {
      {"list items refer to the list",
       MinimalFile([](RecordWriter& w) { w.Reference(3).Reference(3); },
                   [](RecordWriter& w) { w.Int32ListObject(3, 3, 0); }),
       "wrong kind"},
      {"two lists refer to each other",
       MinimalFile(
           [](RecordWriter& w) { w.Reference(3).Reference(4); },
           [](RecordWriter& w) { w.Int32ListObject(3, 4, 0).ClassWithId(4, 3).Reference(3).Int32(0).Int32(0); }),
       "wrong kind"},
      {"board list refers to the root",
       MinimalFile([](RecordWriter& w) { w.Reference(1).Reference(1); }, [](RecordWriter&) {}), "'_size' is missing"},
      {"missing list object", MinimalFile([](RecordWriter& w) { w.Reference(40).Reference(40); }, [](RecordWriter&) {}),
       "missing object 40"},
      {"missing array",
       MinimalFile([](RecordWriter& w) { w.Reference(3).Reference(3); },
                   [](RecordWriter& w) { w.Int32ListObject(3, 41, 0); }),
       "missing object 41"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectRefused(c.bytes, c.reason);
  }
}

TEST(NrbfReader, ReusedIdsAreRefused) {
  // Array 4 is well formed both times; only the repeated id is wrong. Taking either one would
  // silently choose between the items 1 and 2.
  ExpectRefused(MinimalFile([](RecordWriter& w) { w.Reference(3).Reference(3); },
                            [](RecordWriter& w) { w.Int32ListObject(3, 4, 1).Int32Array(4, {1}).Int32Array(4, {2}); }),
                "object id 4 used twice");
  // The same rule for class objects: the second record repeats list 3 exactly and is refused all
  // the same.
  ExpectRefused(
      MinimalFile([](RecordWriter& w) { w.Reference(3).Reference(3); },
                  [](RecordWriter& w) { w.Int32ListObject(3, 4, 1).Int32Array(4, {1}).Int32ListObject(3, 4, 1); }),
      "used twice");
  RecordWriter libraries;
  // Library ids are checked as well, with a message of their own. The stream ends here, so the
  // repeat must be noticed while reading, before the missing message end.
  libraries.Header(1).Library(2, "a").Library(2, "b");
  ExpectRefused(libraries.Bytes(), "library id 2 used twice");
}

TEST(NrbfReader, UnknownAndUnsupportedRecordsAreRefused) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* reason;
  };
  // Both board lists are null, so the root is complete and the given byte is read as the type of a
  // new top-level record. A null is valid as a member value but not there.
  auto trailing = [](uint8_t record) {
    return MinimalFile([](RecordWriter& w) { w.Null().Null(); }, [record](RecordWriter& w) { w.Byte(record); });
  };
  const std::vector<Case> cases = {
      {"unassigned record type", trailing(0xFF), "unexpected record type 255"},
      {"binary array", trailing(nrbf_test::kBinaryArray), "unexpected record type 7"},
      {"null outside an object", trailing(nrbf_test::kObjectNull), "unexpected record type 10"},
      {"unknown record as a member value", MinimalFile([](RecordWriter& w) { w.Byte(0x30); }, [](RecordWriter&) {}),
       "unexpected record type 48"},
      {"array of another element type",
       MinimalFile([](RecordWriter& w) { w.Null().Null(); },
                   [](RecordWriter& w) {
                     // A well-formed array of one double. It is refused for its element type even
                     // though no list refers to it.
                     w.Byte(nrbf_test::kArraySinglePrimitive).Int32(3).Int32(1).Byte(nrbf_test::kDouble).Double(1);
                   }),
       "unsupported array element type 6"},
      {"unknown class metadata",
       MinimalFile([](RecordWriter& w) { w.Null().Null(); }, [](RecordWriter& w) { w.ClassWithId(3, 99); }),
       "unknown class metadata 99"},
      {"no message end",
       [] {
         // MinimalFile ends its stream with the message end, a record of a single byte, so
         // dropping the last byte removes just that record.
         auto bytes = MinimalFile([](RecordWriter& w) { w.Null().Null(); }, [](RecordWriter&) {});
         bytes.pop_back();
         return bytes;
       }(),
       "truncated"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectRefused(c.bytes, c.reason);
  }
}

TEST(NrbfReader, HeaderMustComeFirstWithVersionOneZero) {
  // Empty input counts as truncated, not as a missing header.
  ExpectRefused({}, "truncated");
  RecordWriter noHeader;
  noHeader.Library(2, "x").MessageEnd();
  ExpectRefused(noHeader.Bytes(), "does not start with a serialization header");
  RecordWriter version;
  // The second and third arguments are the major and minor version; the other headers here use the
  // defaults, which the reader accepts.
  version.Header(1, 2, 0).MessageEnd();
  ExpectRefused(version.Bytes(), "unsupported format version 2.0");
}

TEST(NrbfReader, RootMustBeAClassObject) {
  RecordWriter noRoot;
  // The header names object 1 as the root, but the stream ends properly without defining it.
  noRoot.Header(1).MessageEnd();
  ExpectRefused(noRoot.Bytes(), "root object 1 is not a class object");
  RecordWriter stringRoot;
  // Object 1 exists here but is a string, so finding the root id is not enough; its kind matters
  // too.
  stringRoot.Header(1).ObjectString(1, "SaveData").MessageEnd();
  ExpectRefused(stringRoot.Bytes(), "root object 1 is not a class object");
}

TEST(NrbfReader, MembersOfTheWrongTypeAreRefused) {
  using nrbf_test::PrimitiveMember;
  std::vector<nrbf_test::Member> members = MinimalRootMembers();
  // Int64 takes eight bytes, the same as Double, so the stream keeps its shape and only the
  // declared type is wrong.
  members[0] = PrimitiveMember("TotalCoins", nrbf_test::kInt64);
  RecordWriter w;
  w.Header(1).ClassWithMembersAndTypes(1, "SaveData", members, 2);
  // The first two Int32 values together form the Int64: low half 5, high half 0. CPS, two null
  // lists and the three level values follow, so the stream reads to its end and the type check
  // alone refuses it.
  w.Int32(5).Int32(0).Double(1).Null().Null().Int32(1).Int32(2).Int32(3).MessageEnd();
  ExpectRefused(w.Bytes(), "'TotalCoins' is not a Double");

  // A board list whose backing array holds booleans.
  const auto ints = MinimalFile([](RecordWriter& w) { w.Reference(3).Reference(3); },
                                [](RecordWriter& w) { w.Int32ListObject(3, 4, 1).BoolArray(4, {true}); });
  // Both members share list 3; the error names the first one, AllMinionsIndexes, because it is
  // converted first.
  ExpectRefused(ints, "list 'AllMinionsIndexes' has items of the wrong kind");
}

TEST(NrbfReader, DeepNestingIsRefusedWithoutExhaustingTheStack) {
  RecordWriter w;
  w.Header(1).ClassWithMembersAndTypes(1, "Node", {nrbf_test::ObjectMember("next")}, 2);
  // Nests 99,998 objects below the root and then just stops. The depth limit has to strike long
  // before the end of the data, otherwise the reason would be "truncated" or the call stack would
  // run out.
  for (int id = 2; id < 100000; ++id) w.ClassWithId(id, 1);
  ExpectRefused(w.Bytes(), "nested deeper than");
}

// Objects that share one wide class layout and fill it with a single null run each would
// otherwise expand a small stream into a huge number of member slots.
TEST(NrbfReader, NullRunsCannotMultiplyMemory) {
  constexpr int kWidth = 2000;
  std::vector<nrbf_test::Member> wide;
  for (int i = 0; i < kWidth; ++i) wide.push_back(nrbf_test::ObjectMember("m" + std::to_string(i)));
  RecordWriter w;
  // Object 1 defines the 2,000 members and fills them with one null run, so the objects after it
  // stand at the top level and the depth limit plays no part.
  w.Header(1).ClassWithMembersAndTypes(1, "Wide", wide, 2).NullMultiple(kWidth);
  // Each further object takes 14 bytes, nine for the class record and five for the null run, yet
  // claims 2,000 slots. With the root that makes 19,999 objects and 39,998,000 slots, so the total
  // of slots has to be limited by the stream's size, not just the width of one object.
  for (int id = 2; id < 20000; ++id) w.ClassWithId(id, 1).NullMultiple(kWidth);
  w.MessageEnd();
  ExpectRefused(w.Bytes(), "more member values than the stream can hold");
}

TEST(NrbfReader, ErrorTextIsOptional) {
  // A null error pointer must be accepted both when reading fails, as here on empty input, and
  // when it succeeds, as below.
  EXPECT_FALSE(ReadSaveData({}, nullptr).has_value());
  const auto bytes = BuildSaveDataFile(SampleSaveData());
  EXPECT_TRUE(ReadSaveData(bytes, nullptr).has_value());
}

}  // namespace

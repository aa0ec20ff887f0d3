/*
 * Checks the notes left when code asks a singleton class for an instance that does not exist.
 * Watch switches the noting on, Instance leaves a note, and TakeMissing returns the notes and
 * empties the list. Since all this is shared state, the fixture drains it before and after a test.
 */
#include "engine/wiring_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/singleton_behaviour.h"

using namespace engine;

namespace {

// Two classes keep the cases apart: Lone is never put into a scene, while Built gets its instance
// from one.
class Lone : public SingletonBehaviour<Lone> {};
class Built : public SingletonBehaviour<Built> {};

class WiringCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
#ifdef NDEBUG
    GTEST_SKIP() << "release builds note nothing";
#endif
    wiring::TakeMissing();
  }
  void TearDown() override {
    // Watching would otherwise stay on for the tests that run later in the same process.
    wiring::Watch(false);
    wiring::TakeMissing();
  }
};

}  // namespace

TEST_F(WiringCheckTest, WatchedAsksForAMissingInstanceAreNotedOnceByClassName) {
  wiring::Watch(true);
  EXPECT_EQ(Lone::Instance(), nullptr);
  EXPECT_EQ(Lone::Instance(), nullptr);
  EXPECT_EQ(wiring::TakeMissing(), std::vector<std::string>{"(anonymous namespace)::Lone"});
  EXPECT_TRUE(wiring::TakeMissing().empty());
}

TEST_F(WiringCheckTest, ExistenceQueriesAndUnwatchedAsksNoteNothing) {
  wiring::Watch(true);
  EXPECT_EQ(Lone::Existing(), nullptr);
  wiring::Watch(false);
  // Instance is the call that leaves a note, but only while watching is on; Existing leaves none
  // even then.
  EXPECT_EQ(Lone::Instance(), nullptr);
  EXPECT_TRUE(wiring::TakeMissing().empty());
}

TEST_F(WiringCheckTest, AnInstanceTheSceneBuiltIsNotMissing) {
  Engine engine;
  engine.RegisterScene("T", [](Scene& s) { s.CreateObject("B")->AddComponent<Built>(); });
  engine.LoadScene("T");
  wiring::Watch(true);
  EXPECT_NE(Built::Instance(), nullptr);
  EXPECT_TRUE(wiring::TakeMissing().empty());
}

/*
 * Checks the order in which an event calls its subscribers and what happens when they are
 * destroyed, added during a call, or left behind by a copy. The fixture loads a small scene with
 * two listeners, and the callbacks append names to one shared list that the tests compare.
 */
#include "engine/event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"

using namespace engine;

namespace {

class Listener : public Behaviour {};

struct EventTest : ::testing::Test {
  Engine engine;
  std::vector<std::string> heard;
  Listener* first = nullptr;
  Listener* second = nullptr;
  void SetUp() override {
    engine.RegisterScene("T", [this](Scene& s) {
      first = s.CreateObject("First")->AddComponent<Listener>();
      second = s.CreateObject("Second")->AddComponent<Listener>();
    });
    engine.LoadScene("T");
  }
  void Listen(Event& e, Listener* who, std::string name) {
    e.Subscribe(who, [this, name] { heard.push_back(name); });
  }
};

TEST_F(EventTest, EverySubscriberHearsItInTheOrderItSubscribed) {
  Event e;
  Listen(e, second, "second");
  Listen(e, first, "first");
  e.Raise();
  e.Raise();
  EXPECT_EQ(heard, (std::vector<std::string>{"second", "first", "second", "first"}));
}

TEST_F(EventTest, ASubscriberThatIsGoneIsSkipped) {
  Event e;
  Listen(e, first, "first");
  Listen(e, second, "second");
  // A frame is stepped after this, so the listener is already gone when the event is raised.
  Destroy(first->gameObject());
  engine.Step(1.0 / 40);
  e.Raise();
  EXPECT_EQ(heard, (std::vector<std::string>{"second"}));
}

TEST_F(EventTest, ASubscriptionMadeWhileItIsToldHearsTheNextOne) {
  Event e;
  e.Subscribe(first, [&] {
    heard.push_back("first");
    // The size is 1 only during the first raise, so the second listener is subscribed just once.
    if (heard.size() == 1) Listen(e, second, "second");
  });
  e.Raise();
  EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
  e.Raise();
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "first", "second"}));
}

TEST_F(EventTest, ACopyStartsWithNobodyListening) {
  Event e;
  Listen(e, first, "first");
  Event copy = e;
  copy.Raise();
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(copy.subscriberCount(), 0u);
}

}  // namespace

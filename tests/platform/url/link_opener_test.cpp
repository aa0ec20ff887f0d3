/*
 * Checks which addresses are passed on to xdg-open and how text is escaped for use in a link.
 * Started commands are read back from a recording runner, and refusals are checked through both
 * the return value and the log.
 */
#include "platform/url/link_opener.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "platform/process/recording_process_runner.h"
#include "platform/url/url_escape.h"
#include "platform/url/xdg_link_opener.h"

namespace {

class XdgLinkOpenerTest : public ::testing::Test {
 protected:
  XdgLinkOpenerTest() { platform::ProcessRunner::Use(&runner); }
  ~XdgLinkOpenerTest() override { platform::ProcessRunner::Use(nullptr); }
  platform::RecordingProcessRunner runner;
  platform::XdgLinkOpener opener;
  engine::LogCapture log;
};

TEST_F(XdgLinkOpenerTest, AnAddressIsOneArgumentOfXdgOpenWhateverItHolds) {
  const std::string address = "https://vornak.example/a b;rm -rf ~&x=$(id)";
  EXPECT_TRUE(opener.Open(address));
  ASSERT_EQ(runner.started.size(), 1u);
  EXPECT_EQ(runner.started[0], (platform::Argv{"xdg-open", address}));
  EXPECT_TRUE(opener.Open("mailto:support@vornak.example?subject=Hi"));
  EXPECT_TRUE(opener.Open("HTTP://vornak.example/"));
  EXPECT_EQ(runner.started.size(), 3u);
}

// The last address has an allowed scheme and is refused for its line break. The log shows that
// break as a question mark, so a link cannot add a line of its own to the log.
TEST_F(XdgLinkOpenerTest, OtherSchemesAreRefusedWithALogLineAndNothingStarts) {
  for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "", "/usr/bin/xterm", "-e sh",
                              "https://ok.example/\nsecond line"}) {
    EXPECT_FALSE(opener.Open(address)) << address;
  }
  EXPECT_TRUE(runner.started.empty());
  EXPECT_TRUE(log.Contains("Refused to open a link that is not http, https or mailto: file:///etc/passwd"));
  EXPECT_TRUE(
      log.Contains("Refused to open a link that is not http, https or mailto: https://ok.example/?second line"));
}

// An allowed link still returns false when the program cannot be started.
TEST_F(XdgLinkOpenerTest, AMissingXdgOpenIsLoggedAsAFailure) {
  runner.programs = std::set<std::string>{};
  EXPECT_FALSE(opener.Open("https://vornak.example/"));
  EXPECT_TRUE(log.Contains("Could not open the link: xdg-open did not start"));
}

// A literal plus becomes %2B, since a bare one stands for a space. Encoding goes by bytes: ü is
// two bytes in UTF-8 and gives %C3%BC.
TEST(UrlEscapeTest, SpacesBecomePlusAndEverythingOutsideTheSafeSetIsPercentEncoded) {
  EXPECT_EQ(platform::EscapeUrl("a b+c"), "a+b%2Bc");
  EXPECT_EQ(platform::EscapeUrl("x&y=z?\n~_.-"), "x%26y%3Dz%3F%0A~_.-");
  EXPECT_EQ(platform::EscapeUrl("ü"), "%C3%BC");
}

// Only the id is escaped; the template around the slots keeps its own ? and &. A template without
// a slot comes back unchanged.
TEST(UrlEscapeTest, TheAppIdIsFilledInEscapedAtEverySlot) {
  EXPECT_EQ(platform::FillAppId("https://s.example/app?id={app_id}&ref={app_id}", "com.x y&z"),
            "https://s.example/app?id=com.x+y%26z&ref=com.x+y%26z");
  EXPECT_EQ(platform::FillAppId("https://s.example/", "id"), "https://s.example/");
}

}  // namespace

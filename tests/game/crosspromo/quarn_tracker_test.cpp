// Impression and click reports against the local promotion server.
#include "game/crosspromo/quarn_tracker.h"

#include <gtest/gtest.h>

#include "config_maker.h"
#include "kit_fixture.h"

namespace kit_test {
namespace {

const std::string kImpressions = "/api/v2/track/impression";
const std::string kClicks = "/api/v2/track/click";

// The tracker belongs to the manager, so SetUp brings the kit to ready before each test. If that
// fails, the fatal assertion there keeps the test body from running.
class QuarnTracking : public KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    server.SetConfigReply(Reply(Config(server, json::array({App(server, "n")}), json::array())));
    StartKit();
    ASSERT_TRUE(Until([&] { return Ready(); }));
  }
  QuarnTracker& tracker() { return *manager->tracker; }
  // The default link "null" means that the app has no link of its own, so a click on such a
  // placement sends the report alone.
  QuarnPlacement Placement(int id, std::string link = "null", std::string impressionLink = "") {
    QuarnPlacement p;
    p.ID = id;
    p.name = "spot";
    p.appInfos.link = std::move(link);
    p.appInfos.impression_link = std::move(impressionLink);
    return p;
  }
  // Counts indices up from 0 and stops at the first one missing, so the result keeps the order in
  // which the ids were sent.
  std::vector<std::string> Ids(const promo::Recorded& r) {
    std::vector<std::string> ids;
    for (int i = 0; r.HasParam("placementIds[" + std::to_string(i) + "]"); ++i)
      ids.push_back(r.Param("placementIds[" + std::to_string(i) + "]"));
    return ids;
  }
};

// Report 11 fails and leaves {11}; report 12 carries 11 along, fails too and leaves {12, 11};
// report 13 sends 13, 12, 11 and empties the list. Waiting after each report is what fixes this
// order.
TEST_F(QuarnTracking, FailedImpressionsTravelWithTheNextReportNewestFirst) {
  server.SetMode(promo::PromoServer::Mode::Fail);
  tracker().TrackImpression(Placement(11));
  ASSERT_TRUE(Until([&] { return tracker().retryImpressionIDs.size() == 1; }));
  tracker().TrackImpression(Placement(12));
  ASSERT_TRUE(Until([&] { return tracker().retryImpressionIDs.size() == 2; }));
  EXPECT_EQ(tracker().retryImpressionIDs, (std::vector<int>{12, 11}));

  server.SetMode(promo::PromoServer::Mode::Normal);
  tracker().TrackImpression(Placement(13));
  // The server counts a request before the tracker has handled the reply, so both conditions are
  // needed.
  ASSERT_TRUE(Until([&] { return server.CountTo(kImpressions) == 3 && tracker().retryImpressionIDs.empty(); }));
  const promo::Recorded third = server.RequestsTo(kImpressions)[2];
  EXPECT_EQ(Ids(third), (std::vector<std::string>{"13", "12", "11"}));
  EXPECT_EQ(third.params[0].first, "udid");
  // The five device facts take places 0 to 4, so the first placement id is at 5.
  EXPECT_EQ(third.params[5].first, "placementIds[0]");
  EXPECT_TRUE(log.Contains("Track impression of 1 placements"));
  EXPECT_TRUE(log.Contains("Impression tracking worked"));
}

TEST_F(QuarnTracking, ConcurrentReportsLoseNoId) {
  // The first report fails while a second one, sent before the answer, succeeds.
  server.FailNext(kImpressions, 1);
  tracker().TrackImpression(Placement(21));
  tracker().TrackImpression(Placement(22));
  ASSERT_TRUE(Until([&] { return server.CountTo(kImpressions) == 2; }));
  // Both requests have arrived, but their replies may still be on the way to the tracker.
  RealFor(0.3);
  EXPECT_EQ(tracker().retryImpressionIDs.size(), 1u);
  // The two reports may arrive in either order and the first to arrive fails, so either id may be
  // the one left over.
  EXPECT_TRUE(tracker().retryImpressionIDs.size() == 1 &&
              (tracker().retryImpressionIDs[0] == 21 || tracker().retryImpressionIDs[0] == 22));
}

TEST_F(QuarnTracking, AFailedReplyKeepsEveryImpressionOfTheReportForTheNextOne) {
  // Each id is one impression: a placement seen again while its first report waits counts twice.
  tracker().retryImpressionIDs = {5, 6};
  // The HTTP request itself succeeds here; the report fails because of the body.
  server.SetReportReply("{\"success\":false}");
  tracker().TrackImpression(Placement(6));
  ASSERT_TRUE(Until([&] { return log.Contains("Impression tracking failed"); }));
  // The new 6 goes to the front of {5, 6} and the waiting 6 stays, since removing duplicates would
  // lose an impression.
  EXPECT_EQ(tracker().retryImpressionIDs, (std::vector<int>{6, 5, 6}));
}

TEST_F(QuarnTracking, ASuccessTakesOnlyTheIdsItCarriedOffTheList) {
  tracker().retryImpressionIDs = {7};
  server.FailNext(kImpressions, 1);
  tracker().TrackImpression(Placement(8));  // carries 7, fails: 8 is added
  tracker().TrackImpression(Placement(9));  // carries 7 too, succeeds: 7 leaves, 8 stays
  ASSERT_TRUE(Until([&] { return server.CountTo(kImpressions) == 2; }));
  RealFor(0.3);
  const std::vector<promo::Recorded> reports = server.RequestsTo(kImpressions);
  // If the report of 9 arrives first, it is the one that fails: 9 is added and the success of 8
  // takes 7 away. In both orders 7 leaves and the id of the failed report stays.
  const bool firstFailed = Ids(reports[0]) == std::vector<std::string>{"8", "7"};
  EXPECT_EQ(tracker().retryImpressionIDs, firstFailed ? std::vector<int>{8} : std::vector<int>{9});
}

TEST_F(QuarnTracking, AClickIsReportedAndTheAppsOwnLinkCalledWithTheDeviceKey) {
  tracker().TrackClick(Placement(31, server.Base() + "/app/x/click?src=promo"));
  // Two separate requests go out. "Click request worked" belongs to the report, as the test with a
  // null link shows, and "Click tracking worked" to the app's own link.
  ASSERT_TRUE(Until([&] { return log.Contains("Click request worked") && log.Contains("Click tracking worked"); }));
  const promo::Recorded report = server.RequestsTo(kClicks).at(0);
  // The five device facts plus placementId.
  EXPECT_EQ(report.params.size(), 6u);
  EXPECT_EQ(report.params[5], (std::pair<std::string, std::string>{"placementId", "31"}));
  const promo::Recorded link = server.RequestsTo("/api/v2/app/x/click").at(0);
  EXPECT_EQ(link.Param("src"), "promo");
  EXPECT_EQ(link.Param("remote_click_id"), report.Param("udid")) << "\"&\" joins a link that has a query";
  EXPECT_TRUE(log.Contains("Track click for placement spot"));
}

TEST_F(QuarnTracking, ALinkThatIsNullGetsTheReportOnly) {
  tracker().TrackClick(Placement(32, "null"));
  ASSERT_TRUE(Until([&] { return log.Contains("Click request worked"); }));
  // Gives an unwanted call to the app link time to show up before the requests are searched.
  RealFor(0.2);
  for (const auto& r : server.Requests()) EXPECT_EQ(r.path.find("/app/"), std::string::npos) << r.path;
}

// Covers both ways a click report can fail: a reply that arrives but does not say success, and an
// HTTP error status.
TEST_F(QuarnTracking, AReplyWithoutTheSuccessMarkerIsAFailedClick) {
  server.SetReportReply("{\"success\":false}");
  tracker().TrackClick(Placement(33));
  ASSERT_TRUE(Until([&] { return log.Contains("Click request failed"); }));
  server.SetMode(promo::PromoServer::Mode::Fail);
  tracker().TrackClick(Placement(34));
  ASSERT_TRUE(Until([&] { return log.Contains("Error 500 : HTTP error"); }));
}

// The key is percent-encoded before it is joined. A raw "&" in "QK a&b" would end the value early
// and start another parameter.
TEST(QuarnTrackerLinks, TheDeviceKeyJoinsTheLinkByItsQuery) {
  EXPECT_EQ(QuarnTracker::ClickTrackingURL("https://t.example.com/c", "QKab"),
            "https://t.example.com/c?remote_click_id=QKab");
  EXPECT_EQ(QuarnTracker::ClickTrackingURL("https://t.example.com/c?a=1", "QK a&b"),
            "https://t.example.com/c?a=1&remote_click_id=QK%20a%26b");
  EXPECT_FALSE(QuarnTracker::HasLink("null"));
  EXPECT_FALSE(QuarnTracker::HasLink(""));
  EXPECT_TRUE(QuarnTracker::HasLink("https://t.example.com/c"));
}

}  // namespace
}  // namespace kit_test

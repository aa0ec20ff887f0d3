/*
 * Follows the rating question from its trigger to its answer. Discovering a milestone tier makes
 * the spawner drop a box on the board some time after the discovery panel has closed; tapping the
 * box opens the rate panel. Both the rate and the never button store RatePressed, which stops
 * further boxes, whereas closing the panel stores nothing and leaves the question open.
 */
#include "game/services/rating/rate_me.h"

#include "game/board/grid/cell.h"
#include "game/board/grid/map.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/state/game_manager.h"
#include "game/services/rating/rate_me_box_spawner.h"
#include "support/services_fixture.h"

namespace {

class RateMeTest : public ServicesFixture {
 protected:
  // Merges two weapons so that the new tier's discovery panel opens, then lets it close by itself.
  void Discover(int lastUnlocked) {
    // Two weapons of the tier below merge into the wanted one: Discover(12) puts tier 11 into
    // cells 0 and 1 and drags one onto the other.
    Place(lastUnlocked - 1, 0);
    Place(lastUnlocked - 1, 1);
    DragWeapon(0, 1);
    Settle();
    // A failed ASSERT returns only from this helper; the calling test goes on.
    ASSERT_EQ(minions().LastUnlockedMinion, lastUnlocked);
    Seconds(7);  // the panel closes itself 1.5 s + 5 s after it opened
  }
  std::vector<engine::GameObject*> RateBoxes() {
    std::vector<engine::GameObject*> boxes;
    // Null cells and cells without an item are skipped. A rate box is told from a weapon by the
    // start of its name.
    for (const auto& c : map().Cells)
      if (engine::GameObject* item = c ? c->Item() : nullptr; item && item->name().starts_with("RateMeBox"))
        boxes.push_back(item);
    return boxes;
  }
};

TEST_F(RateMeTest, TierTwelveUnderFortyXCoinsDropsTheRateBoxThirtySecondsAfterThePanelCloses) {
  StartBoard();
  gm().TotalGems = 39;
  Discover(12);
  // Discover has waited 7 s, of which the panel took 6.5, so this ends about 29.5 s after it
  // closed. The 1.2 s below carry the time past thirty.
  Seconds(29);
  EXPECT_TRUE(RateBoxes().empty());
  Seconds(1.2);
  ASSERT_EQ(RateBoxes().size(), 1u);
  engine::GameObject* box = RateBoxes()[0];
  EXPECT_FALSE(box->GetComponentInParent<Cell>()->IsEmpty);
  EXPECT_EQ(box->transform().anchoredPosition.x, 0);
}

TEST_F(RateMeTest, FortyXCoinsOrAGoldPrestigeMeanNoRateBox) {
  StartBoard();
  gm().TotalGems = 40;
  Discover(12);
  Seconds(40);
  EXPECT_TRUE(RateBoxes().empty());
  // The coin limit is exclusive, so 39 still qualifies and 40 does not. Tier 13 is no milestone
  // even with none, and a stored gold prestige rules out tier 12 as well.
  EXPECT_FALSE(RateMeBoxSpawner::IsMilestone(12, 40));
  EXPECT_TRUE(RateMeBoxSpawner::IsMilestone(12, 39));
  EXPECT_FALSE(RateMeBoxSpawner::IsMilestone(13, 0));
  store.SetInt("GoldPrestigeWasActivated", 1);
  EXPECT_FALSE(RateMeBoxSpawner::IsMilestone(12, 0));
}

TEST_F(RateMeTest, TheTappedBoxLeavesItsCellAndRateOpensTheStorePageForGood) {
  StartBoard();
  Discover(5);
  Seconds(31);
  ASSERT_EQ(RateBoxes().size(), 1u);
  // Fetched before the tap, because the box is the way to its cell and is gone afterwards.
  Cell* cell = RateBoxes()[0]->GetComponentInParent<Cell>();
  ASSERT_TRUE(Tap(RateBoxes()[0]));
  Settle();
  EXPECT_TRUE(RateBoxes().empty());
  EXPECT_TRUE(cell->IsEmpty);
  ASSERT_TRUE(Showing("Canvas/Panels/RateMePanel"));
  // The close button appears about a second after the panel, so it is missing at first and present
  // after 1.1 s.
  EXPECT_FALSE(Showing("Canvas/Panels/RateMePanel/Window/CloseButton"));
  Seconds(1.1);
  EXPECT_TRUE(Showing("Canvas/Panels/RateMePanel/Window/CloseButton"));
  ASSERT_TRUE(Tap("Canvas/Panels/RateMePanel/Window/RateButton"));
  EXPECT_EQ(store.GetInt("RatePressed", 0), 1);
  EXPECT_EQ(links.opened,
            std::vector<std::string>{"https://apps.vornak.example/store/details?id=com.vornak.idlearmory"});
  EXPECT_TRUE(RateMe::Instance()->IsRateButtonPressedBefore());
}

TEST_F(RateMeTest, NeverIsKeptAcrossStartsAndTheNextMilestoneDropsNothing) {
  StartBoard();
  Discover(5);
  Seconds(31);
  ASSERT_TRUE(Tap(RateBoxes().at(0)));
  ASSERT_TRUE(Tap("Canvas/Panels/RateMePanel/Window/NeverButton"));
  // The same key and value as after the rate button; the difference is that no link is opened.
  EXPECT_EQ(store.GetInt("RatePressed", 0), 1);
  EXPECT_TRUE(links.opened.empty());
  Restart();
  Frames(1);
  EXPECT_TRUE(RateMe::Instance()->rateButtonPressed);
  auto* spawner = RateMe::Instance()->GetComponent<RateMeBoxSpawner>();
  // Called directly in place of a merge to the next milestone. Ten seconds are ample, since the
  // test below sees its box within six.
  spawner->AllowToSpawn();
  Seconds(10);
  EXPECT_TRUE(RateBoxes().empty());
}

TEST_F(RateMeTest, ClosingWithoutAnAnswerAsksAgainAtTheNextMilestone) {
  StartBoard();
  Discover(5);
  Seconds(31);
  ASSERT_TRUE(Tap(RateBoxes().at(0)));
  Seconds(1.1);
  ASSERT_TRUE(Tap("Canvas/Panels/RateMePanel/Window/CloseButton"));
  EXPECT_FALSE(Showing("Canvas/Panels/RateMePanel"));
  // Without the key the question counts as unanswered, which is why the next AllowToSpawn brings
  // another box.
  EXPECT_FALSE(store.HasKey("RatePressed"));
  RateMe::Instance()->GetComponent<RateMeBoxSpawner>()->AllowToSpawn();
  Seconds(6);
  EXPECT_EQ(RateBoxes().size(), 1u);
}

}  // namespace

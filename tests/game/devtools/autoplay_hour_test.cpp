// An hour of autoplay from an empty folder reaches every box, booster and reward the bot is meant
// to play. The long tests and the balance runs play only what the bot plays.
#include <string>

#include "support/first_session_fixture.h"

namespace {

struct FeatureEvent {
  const char* feature;
  const char* event;
};

constexpr FeatureEvent kFeatures[] = {
    {"gift", "Drop_GiftBox"},
    {"mystery box", "Video_MysteryBox"},
    {"coins reward box", "Video_CoinsBox"},
    {"pick-a-box", "Video_PickABoxMinigame"},
    {"free tickets", "Tickets_Claim5ForFree"},
    {"ticket video", "Video_FreeTicket"},
    {"magnet for tickets", "Tickets_Used_Magnet"},
    {"faster drop for tickets", "Tickets_Used_FastWeaponDrop"},
    {"fast forward for tickets", "Tickets_Used_FastForwardTime"},
    {"weapon box for tickets", "Tickets_Used_WeaponsBox"},
    {"free weapon box", "FreeWeaponsBoxDrop"},
    {"video weapon box", "Video_WeaponBox"},
    {"golden weapon box", "GoldenWeaponsStarted"},
    {"magnet box", "magnetBoxBoosterVideoClicked"},
    {"coins event box", "coinBoxBoosterVideoClicked"},
    {"speed box", "speedBoxBoosterVideoClicked"},
    {"disco box", "Video_BoogieBomb"},
};

class AutoplayHourTest : public FirstSessionFixture {};

TEST_F(AutoplayHourTest, AnHourFromAnEmptyFolderReachesEveryFeature) {
  GameOptions options = DefaultOptions();
  options.autoplay = true;
  StartGame(options);
  Seconds(3600);
  for (const FeatureEvent& f : kFeatures) EXPECT_GT(Reported(f.event), 0) << f.feature << " never reported " << f.event;
  // The bot finishes every golden box it begins: two videos each, one more only for a box still
  // open when the hour ends.
  EXPECT_LE(Reported("Video_GoldenWeapons"), 2 * Reported("GoldenWeaponsStarted") + 1);
}

}  // namespace

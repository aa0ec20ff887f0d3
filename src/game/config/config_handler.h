#pragma once
// Pushes the tuning values read from configuration documents into the components that use them, in a
// fixed order of steps. Only the keys a document set reach a component; the rest keep its own value.
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/ui.h"
#include "game/config/parse_json.h"

class InterstitialsManager;
class DoubleCoinsProduction;
class UpgradeForVideoIfNotEnoughCoins;
class UpgradesManager;
namespace Upgrades {
class UpgradePrestige;
namespace For_Gems {
class MoreStorms;
}
}  // namespace Upgrades
namespace GameEvents {
class BoxesSpawner;
namespace DiscoBomb {
class DiscoBombManager;
class DiscoBombSpawner;
}  // namespace DiscoBomb
namespace WeaponBox {
class WeaponsBoxSpawner;
namespace Golden {
class GoldenBoxManager;
}
}  // namespace WeaponBox
}  // namespace GameEvents
namespace Tickets {
class FastForwardTime;
class DropWeaponBox;
class MagnetMerge;
class FasterWeaponDrop;
class ExtendBonusForVideo;
}  // namespace Tickets
namespace Pinata {
class Pinata;
}
namespace Features::FlyingItem {
class Move;
class Timer;
}  // namespace Features::FlyingItem
namespace Levels {
class LevelsManager;
}

namespace Configuration {

class SimpleVersion;

class ConfigHandler : public engine::Behaviour {
 public:
  engine::Ref<InterstitialsManager> interstitialsManager;
  engine::Ref<Upgrades::For_Gems::MoreStorms> moreStorms;
  engine::Ref<GameEvents::BoxesSpawner> boxesSpawner;
  engine::Ref<DoubleCoinsProduction> doubleCoinsProduction;
  engine::Ref<Tickets::FastForwardTime> fastForwardTime;
  engine::Ref<Tickets::DropWeaponBox> dropWeaponsBox;
  engine::Ref<Tickets::MagnetMerge> magnetMerge;
  engine::Ref<Tickets::FasterWeaponDrop> fasterWeaponDrop;
  engine::Ref<Pinata::Pinata> pinata;
  engine::Ref<UpgradeForVideoIfNotEnoughCoins> upgradeForVideoIfNotEnoughCoins;
  engine::Ref<Tickets::ExtendBonusForVideo> extendBonusForVideo;
  engine::Ref<GameEvents::DiscoBomb::DiscoBombManager> discoBombManager;
  engine::Ref<GameEvents::DiscoBomb::DiscoBombSpawner> discoBombSpawner;
  engine::Ref<GameEvents::WeaponBox::WeaponsBoxSpawner> weaponsBoxSpawner;
  engine::Ref<GameEvents::WeaponBox::Golden::GoldenBoxManager> goldenBoxManager;
  engine::Ref<SimpleVersion> simpleVersion;
  engine::Ref<UpgradesManager> upgradesManager;
  engine::Ref<Features::FlyingItem::Move> flyingItemMove;
  engine::Ref<Features::FlyingItem::Timer> flyingItemTimer;
  engine::Ref<Levels::LevelsManager> levelsManager;
  engine::Ref<Upgrades::UpgradePrestige> upgradePrestige;
  engine::Ref<engine::Text> debugText;

  // Every value a document set, step by step; the simplified scene is chosen first.
  void ApplyConfig(const parseJSON& config);
  // One value of the player's A/B test.
  void ApplyParametherFromABTest(std::string_view paramether, std::string_view val);
  // The value the key's receiver holds now, as text; empty for an unknown key or a missing component.
  std::string ReceiverValue(std::string_view paramether) const;
  // Loads the simplified scene unless it is the active one.
  void SwitchToSimpleScene(bool logged);

 private:
  void AppendDebug(std::string_view text);
};

}  // namespace Configuration

/*
 * Drops the sharing box, but only after the network has answered. Update calls Spawn while the
 * flag is up and a cell is free, Spawn starts a probe, and its callback runs DropBox when online.
 * canCheckConnection spaces the attempts at least 5 s apart, and probing_ keeps a second from
 * starting while one is out.
 */
#include "game/services/sharing/sharing_box_spawner.h"

#include "engine/engine.h"
#include "engine/store/prefs.h"
#include "engine/ui/ui.h"
#include "engine/web.h"
#include "game/board/grid/cell.h"
#include "game/board/grid/map.h"
#include "game/progression/prestige/gold_prestige.h"
#include "game/services/analytics_manager.h"
#include "game/services/box_drop.h"
#include "game/services/sharing/share.h"

bool SharingBoxSpawner::IsMilestone(int32_t tier) { return tier == 7 && !Prestige::GoldPrestige::WasActivated(); }

void SharingBoxSpawner::Update() {
  const Map* map = Map::Instance();
  if (spawnBoxIfFreeCellAvailable && map && map->IsFreeCellAvailable()) Spawn();
}

void SharingBoxSpawner::AllowToSpawnWithDelay() {
  Invoke("AllowToSpawn", kAllowDelay, [this] { AllowToSpawn(); });
}

void SharingBoxSpawner::AllowToSpawn() {
  if (featureEnabled) spawnBoxIfFreeCellAvailable = true;
}

void SharingBoxSpawner::Spawn() {
  // A probe still out is the attempt under way: the next one starts once it has answered.
  if (!canCheckConnection || probing_) return;
  canCheckConnection = false;
  Invoke("ResetCanCheckConnectionFlag", kConnectionCooldown, [this] { ResetCanCheckConnectionFlag(); });
  // The answer can arrive after this component is gone, so the callback holds a Ref and tests it
  // instead of using a bare this.
  engine::Ref<SharingBoxSpawner> self(this);
  CheckInternetConnection([self](bool online) {
    if (self && online) self->DropBox();
  });
}

void SharingBoxSpawner::DropBox() {
  spawnBoxIfFreeCellAvailable = false;
  // The cell Update saw may have been filled while the probe was out, so it is looked up again.
  Cell* cell = FreeCellForBox();
  if (!cell || !sharingBoxPrefab) {
    // The retry probes again. With Spawn at 0 s and an answer at 2 s it runs at 8 s, when the 5 s
    // cooldown has ended.
    Invoke("Spawn", kRetryDelay, [this] { Spawn(); });
    return;
  }
  engine::GameObject* box = DropBoxIntoCell(*sharingBoxPrefab, *cell);
  box->transform().localScale = {boxScale, boxScale};
  engine::Ref<Share> share = GetComponent<Share>();
  if (auto* button = box->GetComponent<engine::Button>())
    button->onClick.AddListener([share] {
      if (share) share->OpenSharePanelWithDelay();
    });
  if (auto* analytics = AnalyticsManager::Instance()) analytics->SendEvent(AnalyticsEvent::ShareBoxDrop);
}

void SharingBoxSpawner::CheckInternetConnection(std::function<void(bool)> callback) {
  StartCoroutine(Probe(std::move(callback)));
}

// callback is taken by value because the coroutine outlives the call: a reference could dangle
// after the first wait. With no probe address there is no wait; the run counts as a failure and
// the callback gets false.
engine::Routine SharingBoxSpawner::Probe(std::function<void(bool)> callback) {
  bool online = false;
  std::string why = "no probe address is set";
  if (!connectivityProbe.empty()) {
    probing_ = true;
    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(connectivityProbe);
    auto done = engine::WaitUntil([request] { return request->isDone(); });
    co_await done;
    probing_ = false;
    online = request->error().empty();
    why = request->error();
  }
  if (online)
    noConnection_.Succeeded();
  else
    noConnection_.Failed("No connection for the sharing box: " + why);
  callback(online);
}

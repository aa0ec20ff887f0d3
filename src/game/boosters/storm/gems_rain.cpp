/*
 * Alternates a countdown with a storm of falling coins. Update fills the bar until `currTimer`
 * reaches `timer`, then starts the StartRain coroutine, which spawns the coins and at its end
 * resets the countdown. `rainActivated` keeps Update from starting a second storm meanwhile.
 */
#include "game/boosters/storm/gems_rain.h"

#include "engine/engine.h"
#include "engine/random.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "game/boosters/storm/storm_clock.h"
#include "game/boosters/storm/storm_interval.h"

namespace GemsRain {

void GemsRain::Start() {
  // Until this fires, `timer` keeps its default of 30.
  Invoke("SetTimer", kSetTimerDelay, [this] { SetTimer(); });
}

void GemsRain::SetTimer() { timer = TimeBetweenStorms(); }

std::string GemsRain::TimeFormatFromFloat(float value) { return ClockText(value); }

void GemsRain::Update() {
  if (timer > currTimer) {
    if (timerText) timerText->text = "X-COINS STORM IN " + TimeFormatFromFloat(timer - currTimer);
    currTimer += engine::Time::deltaTime();
    if (sliderImg) sliderImg->fillAmount = currTimer / timer;
    return;
  }
  if (!rainActivated) StartCoroutine(StartRain());
}

engine::Routine GemsRain::StartRain() {
  rainActivated = true;
  if (darkBackground) darkBackground->SetActive(true);
  for (int i = 0; i < kGemsPerStorm; ++i) {
    // No wait before the first coin: 15 coins take 14 waits, 3.5 s in all.
    if (i > 0) co_await engine::Wait(kSpawnPeriod);
    SpawnGem();
  }
  co_await engine::Wait(kEndDelay);
  if (darkBackground) darkBackground->SetActive(false);
  currTimer = 0;
  rainActivated = false;
}

void GemsRain::SpawnGem() {
  if (!gemTemplate || !canvasTransform) return;
  engine::GameObject* gem = engine::Instantiate(*gemTemplate, canvasTransform.get());
  const auto x = static_cast<float>(engine::Random::Range(kMinX, kMaxX));
  gem->transform().anchoredPosition = {x, kStartY};
  gem->SetActive(true);
  const auto fall = static_cast<float>(engine::Random::Range(kShortestFall, kLongestFall));
  engine::DOAnchorPosY(gem, kEndY, fall)->SetEase(engine::Ease::Linear);
  // The delay equals the fall time, so an untapped coin goes as it reaches the bottom.
  engine::Destroy(gem, fall);
}

}  // namespace GemsRain

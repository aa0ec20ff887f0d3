/*
 * Runs the pinata event from a clear screen to the end of its speed-up. Update waits until nothing
 * covers the board, then starts the event or, in the simple version, drops a head whose tap leads
 * to it. Taps change the sprite until the last one breaks the pinata; delayed calls and a
 * coroutine then turn over two cards. The event ends either by closing or by a watched video, and
 * rewardTaken_ lets just one of them pay. Both speed the game up, and EndTimeSpeed later restarts
 * the countdown.
 */
#include "game/boosters/pinata/pinata.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "game/board/grid/cell.h"
#include "game/board/grid/map.h"
#include "game/board/grid/map_settings.h"
#include "game/board/grid/minion.h"
#include "game/board/hud/ui_manager.h"
#include "game/board/sound/sound_manager.h"
#include "game/board/state/game_manager.h"
#include "game/board/state/game_speed.h"
#include "game/board/state/statistics.h"
#include "game/board/state/utilities.h"
#include "game/boosters/pinata/pinata_head_box.h"
#include "game/boosters/pinata/timer.h"
#include "game/boosters/pinata/video_watched_effect.h"
#include "game/boosters/storm/falling_gem.h"
#include "game/boosters/storm/gems_rain.h"
#include "game/boosters/storm/storm_interval.h"
#include "game/config/simple_version.h"
#include "game/monetisation/ads_manager.h"
#include "game/monetisation/video_buttons_state.h"
#include "game/monetisation/video_not_available_badge.h"
#include "game/services/analytics_manager.h"
#include "game/services/palzo_analytics_manager.h"

namespace Pinata {

namespace {
constexpr const char* kEndSpeedName = "EndTimeSpeed";
constexpr int kConfettiBursts = 3;
constexpr float kConfettiSeconds = 0.5f;
constexpr float kBounceScale = 1.1f, kBounceSeconds = 0.1f;
constexpr float kShowCardsDelay = 0.5f, kAllowCloseDelay = 1.5f;
constexpr float kCardScale = 0.9f;
constexpr float kBannerSeconds = 3;
constexpr float kVideoResultSeconds = 1;

// These small helpers skip references that are not set, so the event still runs when some of its
// pictures or animators are absent.
void SetShown(const engine::Ref<engine::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}
void SetSprite(const engine::Ref<engine::GameObject>& o, const std::string& sprite) {
  if (!o) return;
  if (auto* image = o->GetComponent<engine::Image>()) image->sprite = sprite;
}
void TriggerOn(const engine::Ref<engine::GameObject>& o, const char* trigger) {
  if (!o) return;
  if (auto* a = o->GetComponent<engine::Animator>()) a->SetTrigger(trigger);
}
void SendEvent(AnalyticsEvent e) {
  if (auto* analytics = AnalyticsManager::Instance()) analytics->SendEvent(e);
}
}  // namespace

// Registers the two places where a watched video comes back: one doubles the running event's
// reward, the other starts an event from the head.
void Pinata::Start() {
  if (auto* ads = AdsManager::Instance()) {
    ads->SetReceiver(VideoType::DoublePinata, this, &Pinata::VideoWatched);
    ads->SetReceiver(VideoType::PinataHead, this, &Pinata::OnPinataHeadVideoWatched);
  }
}

void Pinata::Update() {
  // Two flags can ask for a start. allowToStartEffect is a fresh request; showWhenClear_ marks an
  // event that was already begun but could not be shown, so it goes straight to StartEffect and
  // drops no second head.
  if ((allowToStartEffect || showWhenClear_) && ScreenClear()) {
    if (showWhenClear_) {
      StartEffect();
    } else {
      // Lowered before the start, so one request gives one event.
      allowToStartEffect = false;
      if (Configuration::SimpleVersion::IsEnabled())
        DropPinataHead();
      else
        StartEffect();
    }
  }
  if (!isActivated) return;
  // Half of each frame's time is taken off, in step with the Invoke that ends the speed-up after
  // period times kTimeScale. At a scale of 2, a 30 s period is an Invoke of 60 s, and 60 s halved
  // brings the read-out from 30 to 0 at the same moment.
  timer -= engine::Time::deltaTime() * 0.5f;
  if (timerText) timerText->text = "Piñata x2: " + Utilities::FloatToTime(timer, "00.00");
}

// True when no panel is open, nothing is being dragged, and neither a storm nor a falling gem is
// left. A missing UIManager or storm counts as clear.
bool Pinata::ScreenClear() {
  const UIManager* ui = UIManager::Instance();
  if (ui && !ui->AllPanelsClosed()) return false;
  // A drop on the dark screen would lose the drag's merge.
  if (Minion::itemBeingDragged) return false;
  // The storm's coins would take the taps meant for the pinata until the last one has fallen.
  const engine::Scene& scene = engine::ActiveScene();
  const auto* storm = scene.FindObjectOfType<GemsRain::GemsRain>();
  return (!storm || !storm->rainActivated) && !scene.FindObjectOfType<GemsRain::FallingGem>();
}

// Shows the pinata and then tests by a raycast that a tap on its middle would really reach it. On
// failure everything is hidden again and false returned, so the player is not left on a dark
// screen with nothing to tap.
bool Pinata::ShowPinata() {
  SetShown(pinataParent, true);
  SetShown(darkBackground, true);
  SetShown(tapToContinueInvisibleBtn, false);
  SetShown(closeButton, false);
  if (engine::GameObject* body = pinataParentRectTransform.get()) {
    // A bounce still running would overwrite the scale set next, so it is killed first.
    engine::DOKill(body);
    body->transform().localScale = {1, 1};
  }
  if (pinataImage) {
    // The last event's break shrank it to nothing.
    engine::GameObject* image = pinataImage->gameObject();
    engine::DOKill(image);
    image->transform().localScale = {1, 1};
    image->SetActive(true);
    pinataImage->raycastTarget = true;
  }
  const engine::GameObject* target = pinataImage ? pinataImage->gameObject() : nullptr;
  // The cast has to come after the objects are shown and scaled back, since it tests what lies on
  // the screen now. A missing image or engine counts as a failure.
  if (target && engine::Engine::HasCurrent() &&
      engine::Engine::Current().eventSystem().Raycast(engine::CenterOf(target)) == target)
    return true;
  // The flag still has its value from before this attempt, so a retry made from Update does not
  // log the same warning frame after frame.
  if (!showWhenClear_) engine::Log::Warning("Pinata: the pinata cannot be tapped; the event waits for a clear screen");
  HidePinata();
  return false;
}

// Takes back what ShowPinata put up, and blocks taps.
void Pinata::HidePinata() {
  SetShown(darkBackground, false);
  SetShown(pinataParent, false);
  canTap = false;
}

// Starts an event or, if it cannot be shown yet, leaves showWhenClear_ set so that Update tries
// again. Everything below the early return happens once for an event, however many attempts it
// took.
void Pinata::StartEffect() {
  // ShowPinata is reached only on a clear screen; the flag goes down only when both steps succeed.
  showWhenClear_ = !ScreenClear() || !ShowPinata();
  if (showWhenClear_) return;
  SoundManager::Play(Sounds::AchievementUnlocked);
  if (imageAnimator) {
    imageAnimator->SetEnabled(true);
    imageAnimator->SetTrigger("Start");
  }
  SetShown(finger, true);
  for (const auto& text : {pinataTextAnimator, tapTextAnimator}) {
    if (!text) continue;
    text->gameObject()->SetActive(true);
    text->SetTrigger("Start");
  }
  tapCounter = 0;
  if (pinataImage && !pinataSprites.empty()) pinataImage->sprite = pinataSprites[0];
  canTap = true;
  // Opens the reward for this event; without this, TakeReward would refuse it as already paid.
  rewardTaken_ = false;
  // The countdown waits for this event's end, however the event was started.
  if (countdown) countdown->effectActivated = true;
  ++gameSessionsPinataCount;
  if (auto* analytics = AnalyticsManager::Instance())
    analytics->SendEvent(AnalyticsEvent::PinataOpen, gameSessionsPinataCount);
  // The card's coin amount stays hidden until RevealCards has turned the card and written the
  // number.
  if (Configuration::SimpleVersion::IsEnabled() && card1 && card1->childCount() > 0)
    card1->GetChild(0)->SetActive(false);
  if (auto* state = engine::ActiveScene().FindObjectOfType<Ads::VideoButtonsState>()) state->CheckVideoAvailability();
}

void Pinata::OnTap_Pinata() {
  if (!canTap) return;
  // The count before this tap decides. If kTapsToBreak were 5, the taps that find 0 to 3 would
  // only hit, and the one that finds 4 would break the pinata.
  const int32_t before = tapCounter;
  tapCounter = before + 1;
  if (before == kTapsToBreak - 1)
    Break();
  else
    HitWithoutBreaking(before);
}

void Pinata::Break() {
  // Closed first, so quick extra taps cannot break the pinata twice.
  canTap = false;
  if (auto* statistics = Statistics::Instance()) statistics->OnPinataBroken();
  if (pinataImage) pinataImage->raycastTarget = false;
  if (imageAnimator) {
    imageAnimator->SetEnabled(true);
    imageAnimator->SetTrigger("SmoothEnd");
  }
  for (const auto& text : {pinataTextAnimator, tapTextAnimator})
    if (text) text->gameObject()->SetActive(false);
  SoundManager::Play(Sounds::OnLevelUp);
  SetShown(explosion, true);
  TriggerOn(explosion, "Start");
  SetShown(finger, false);
  // Both delays run from the break: the cards come after 0.5 s and closing is allowed after 1.5 s.
  // RevealCards shows the close buttons about 1.8 s after the cards, so by then closing is already
  // allowed.
  Invoke("ShowEffectObjects", kShowCardsDelay, [this] { ShowEffectObjects(); });
  Invoke("AllowClose", kAllowCloseDelay, [this] { canCloseEffect = true; });
}

// Shows the sprite for the damage so far, then a short bounce and confetti. The first hit moves
// from sprite 0 to sprite 1; when the sprites run out, the last one stays.
void Pinata::HitWithoutBreaking(int32_t tapsBefore) {
  if (tapsBefore == 0 && pinataImage && !pinataSprites.empty()) pinataImage->sprite = pinataSprites[0];
  // The idle animation is stopped for the hits; Break switches the animator on again for its
  // closing clip.
  if (imageAnimator) imageAnimator->SetEnabled(false);
  const auto next = static_cast<size_t>(tapsBefore + 1);
  if (pinataImage && next < pinataSprites.size()) pinataImage->sprite = pinataSprites[next];
  SetShown(finger, false);
  SoundManager::Play(Sounds::Clicker);
  if (engine::GameObject* body = pinataParentRectTransform.get()) {
    // Fast taps would otherwise leave several bounces working on the same scale.
    engine::DOKill(body);
    engine::NewSequence()
        ->Append(engine::DOScale(body, kBounceScale, kBounceSeconds))
        ->Append(engine::DOScale(body, 1.f, kBounceSeconds));
  }
  Confetti();
}

// Fires three bursts picked at random, so the same animator can come up more than once. With an
// empty list there is nothing to pick from, hence the early return.
void Pinata::Confetti() {
  if (confettiAnimators.empty()) return;
  for (int i = 0; i < kConfettiBursts; ++i) {
    const engine::Ref<engine::Animator>& burst =
        confettiAnimators[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(confettiAnimators.size())))];
    if (!burst) continue;
    engine::GameObject* o = burst->gameObject();
    o->SetActive(true);
    burst->SetTrigger("Start");
    // The delayed call holds a Ref and tests it, as the object may be gone half a second later.
    engine::Ref<engine::GameObject> ref(o);
    Invoke("HideConfetti", kConfettiSeconds, [ref] {
      if (ref) ref->SetActive(false);
    });
  }
}

void Pinata::ShowEffectObjects() {
  SetShown(explosion, false);
  for (const auto& card : {card1, card2}) {
    if (!card) continue;
    card->SetActive(true);
    // The cards still show their faces from the last event, so the back is put on again before
    // they appear.
    SetSprite(card, backCardSpr);
    card->transform().localScale = {kCardScale, kCardScale};
    TriggerOn(card, "Start");
  }
  SetShown(tapToContinue, true);
  SoundManager::Play(Sounds::SuccesfulPurchase);
  StartCoroutine(RevealCards());
}

// Times the card show after ShowEffectObjects: 1 s face down, the flip, the new pictures, then
// floating. The ways to close come last, so the player sees both rewards first.
engine::Routine Pinata::RevealCards() {
  co_await engine::Wait(1);
  TriggerOn(card1, "Flip");
  TriggerOn(card2, "Flip");
  // The picture is changed 0.33 s into the flip, so the face appears while the card is turning.
  co_await engine::Wait(0.33);
  const bool simple = Configuration::SimpleVersion::IsEnabled();
  SetSprite(card1, simple ? cardCoins : xCoins10Spr);
  SetSprite(card2, x2TimeSpr);
  co_await engine::Wait(0.3);
  if (simple && card1 && card1->childCount() > 0) {
    engine::GameObject* readOut = card1->GetChild(0);
    readOut->SetActive(true);
    const GameManager* gm = GameManager::Instance();
    // The amount comes from the current CoinsSec, and is 0 when there is no GameManager.
    if (auto* text = readOut->GetComponent<engine::Text>())
      text->text = Utilities::NiceCurrencyFormat(gm ? gm->CoinsSec * kSimpleCoinsSeconds : 0);
  }
  TriggerOn(card1, "Floating");
  TriggerOn(card2, "Floating");
  co_await engine::Wait(0.2);
  SetShown(doublePinataParent, true);
  SetShown(tapToContinueInvisibleBtn, true);
  SetShown(closeButton, true);
}

void Pinata::OnClick_TapToContinue() {
  // Raised 1.5 s after the break and lowered once the reward is paid, so a tap outside that span
  // does nothing.
  if (!canCloseEffect) return;
  OnCloseInterstitial();
  if (videoNotAvailableBadge) videoNotAvailableBadge->CloseAnyPanelWithVideoButton();
}

// Lets the first caller through and turns away later ones until StartEffect opens the reward
// again. Closing and the video both pass here, so an event cannot pay twice.
bool Pinata::TakeReward() {
  if (rewardTaken_) {
    engine::Log::Warning("Pinata: the reward of this event is already paid");
    return false;
  }
  rewardTaken_ = true;
  return true;
}

// The ending without a video: claims the reward, clears the cards, starts the shorter set of
// constants kSpeedSeconds and kGems, and shows the banner for 3 s.
void Pinata::OnCloseInterstitial() {
  if (!TakeReward()) return;
  HideObjects();
  StartTimeSpeed(kSpeedSeconds);
  // The period is multiplied by the time scale because the delay is meant to outlast the sped-up
  // clock; timer, halved in Update, follows it.
  Invoke(kEndSpeedName, kSpeedSeconds * kTimeScale, [this] { EndTimeSpeed(); });
  if (auto* gm = GameManager::Instance()) gm->AddGems(kGems);
  SetShown(pinataParent, false);
  SoundManager::Play(Sounds::GotGift);
  canCloseEffect = false;
  if (!eventStartedAnimator) return;
  engine::GameObject* banner = eventStartedAnimator->gameObject();
  banner->SetActive(true);
  if (Configuration::SimpleVersion::IsEnabled()) {
    if (auto* gm = GameManager::Instance()) gm->AddCoins(gm->CoinsSec * kSimpleCoinsSeconds);
  } else {
    eventStartedAnimator->SetTrigger("Start");
  }
  engine::Ref<engine::GameObject> ref(banner);
  Invoke("HideBanner", kBannerSeconds, [ref] {
    if (ref) ref->SetActive(false);
  });
}

void Pinata::HideObjects() {
  SetShown(card1, false);
  SetShown(card2, false);
  SetShown(tapToContinue, false);
  SetShown(darkBackground, false);
  SetShown(doublePinataParent, false);
}

// Holds the game speed under the pinata's own reason and starts the read-out. It does not end by
// itself: each caller must also schedule EndTimeSpeed.
void Pinata::StartTimeSpeed(float period) {
  if (auto* speed = GameSpeed::Instance())
    speed->Hold(SpeedReason::Pinata, this, {.timeScale = kTimeScale, .fastMusic = true});
  if (countdown) countdown->StartBlinking();
  isActivated = true;
  timer = period;
}

// Restarts the countdown to the next event and gives back the speed held by StartTimeSpeed under
// the same reason.
void Pinata::EndTimeSpeed() {
  if (countdown) countdown->ResetTimer();
  GemsRain::CountPassedStorm();
  isActivated = false;
  if (auto* speed = GameSpeed::Instance()) speed->Release(SpeedReason::Pinata);
}

void Pinata::OnClick_WatchVideoToDoublePinata() {
  if (auto* ads = AdsManager::Instance()) ads->ShowRewardedVideo(VideoType::DoublePinata);
}

void Pinata::VideoWatched() {
  // Only looks at the flag. Claiming it here would make OnCloseVideoWatchedEffect, called below,
  // turn the payment down.
  if (rewardTaken_) {
    engine::Log::Warning("Pinata: the reward of this event is already paid");
    return;
  }
  if (videoWatchedEffect) videoWatchedEffect->PlayEffect();
  for (const auto& o : {xCoinsIconVideoResult, xCoinsTextVideoResult}) {
    SetShown(o, true);
    TriggerOn(o, "Start");
  }
  Invoke("HideObjectsAfterVideoWatching", kVideoResultSeconds, [this] { HideObjectsAfterVideoWatching(); });
  OnCloseVideoWatchedEffect();
  if (auto* social = engine::ActiveScene().FindObjectOfType<Palzo::PalzoAnalyticsManager>())
    social->TrackEvent("rewarded_shown_pinata");
  if (videoNotAvailableBadge) videoNotAvailableBadge->CloseAnyPanelWithVideoButton();
}

// The video's counterpart of OnCloseInterstitial, with kVideoSpeedSeconds and kVideoGems. It
// leaves pinataParent up, and HideObjectsAfterVideoWatching takes that down a second after the
// video.
void Pinata::OnCloseVideoWatchedEffect() {
  if (!TakeReward()) return;
  HideObjects();
  StartTimeSpeed(kVideoSpeedSeconds);
  Invoke(kEndSpeedName, kVideoSpeedSeconds * kTimeScale, [this] { EndTimeSpeed(); });
  if (auto* gm = GameManager::Instance()) gm->AddGems(kVideoGems);
  SoundManager::Play(Sounds::GotGift);
  SendEvent(AnalyticsEvent::Video_DoublePinata);
  canCloseEffect = false;
}

void Pinata::HideObjectsAfterVideoWatching() {
  SetShown(xCoinsIconVideoResult, false);
  SetShown(xCoinsTextVideoResult, false);
  SetShown(pinataParent, false);
}

void Pinata::SetRVButtonSize(bool moreVisibleRVButton) {
  if (!rewardedVideoButtonRT) return;
  const float s = moreVisibleRVButton ? 1.25f : 1.f;
  rewardedVideoButtonRT->transform().localScale = {s, s};
}

// Puts a pinata head on a random free cell. With no free cell it tries again after
// kHeadRetrySeconds; with the cell taken after all, or no template, it gives the head up and
// restarts the countdown.
void Pinata::DropPinataHead() {
  const Map* map = Map::Instance();
  Cell* cell = map ? map->GetRndFreeCellTransform() : nullptr;
  if (cell == nullptr) {
    Invoke("DropPinataHead", kHeadRetrySeconds, [this] { DropPinataHead(); });
    return;
  }
  // Claimed before the head is created, so the cell no longer counts as free.
  cell->IsEmpty = false;
  if (!cell->IsReallyEmpty() || !pinataHeadTemplate) {
    engine::Log::Warning("Pinata: the head's cell is taken; the countdown starts again");
    OnPinataHeadLost();
    return;
  }
  engine::GameObject* head = engine::Instantiate(*pinataHeadTemplate, cell->gameObject());
  SoundManager::Play(Sounds::DropEventBox);
  const MapSettings* settings = MapSettings::Instance();
  const DeviceType device = settings ? settings->DeviceType : DeviceType::Phone;
  // Without MapSettings the device counts as a phone, so the head gets the phone's offset and full
  // size.
  const bool tablet = device == DeviceType::Tablet || device == DeviceType::iPad;
  head->transform().anchoredPosition = tablet ? engine::Vec2{51.573f, -54.5f} : engine::Vec2{63.5f, -56};
  const float scale = tablet ? 0.8f : 1.f;
  head->transform().localScale = {scale, scale};
  head->SetActive(true);
  if (auto* animator = head->GetComponent<engine::Animator>()) animator->SetTrigger("PinataHeadWiggle");
  head->SetSiblingIndex(1);
  if (auto* box = head->GetComponent<PinataHeadBox>()) {
    // The box gets its way back to this object before its timer starts.
    box->pinata = this;
    box->StartTimer();
  }
  spawnedPinataHead = head;
}

// With a video at hand, the event waits for it to be watched; otherwise it starts at once for
// free.
void Pinata::OnClick_PinataHead() {
  AdsManager* ads = AdsManager::Instance();
  if (ads && ads->IsVideoAvailable()) {
    // Raised before the video is asked for, so an answer that comes at once can lower it and
    // GiveUpOnHeadVideo then finds nothing pending.
    headVideoPending_ = true;
    ads->ShowRewardedVideo(VideoType::PinataHead);
    StartCoroutine(GiveUpOnHeadVideo());
  } else {
    StartEffect();
  }
}

engine::Routine Pinata::GiveUpOnHeadVideo() {
  // Waits in real time, so the limit does not depend on the game's speed.
  co_await engine::WaitRealtime(kHeadVideoSeconds);
  if (!headVideoPending_) co_return;
  headVideoPending_ = false;
  engine::Log::Warning("Pinata: the head's video was not watched; the countdown starts again");
  OnPinataHeadLost();
}

void Pinata::OnPinataHeadVideoWatched() {
  headVideoPending_ = false;
  StartEffect();
}

// Starts the countdown afresh, so a head that led to no event does not stop later ones.
void Pinata::OnPinataHeadLost() {
  if (countdown) countdown->ResetTimer();
}

}  // namespace Pinata

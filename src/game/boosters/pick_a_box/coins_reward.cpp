/*
 * Carries one round from dealing to payment. A pick fixes currReward and starts the reveal, a
 * watched video may triple it, and closing hands it to the reward effect. The flags picked_,
 * tripled_ and paid_ let each of these steps happen once a round, and NullifySettings clears them
 * for the next.
 */
#include "game/boosters/pick_a_box/coins_reward.h"

#include "engine/animator.h"
#include "engine/game_object.h"
#include "engine/tween.h"
#include "game/board/hud/reward_effect.h"
#include "game/board/sound/sound_manager.h"
#include "game/board/state/game_manager.h"
#include "game/board/state/utilities.h"
#include "game/boosters/pick_a_box/i_box.h"
#include "game/monetisation/ads_manager.h"
#include "game/services/analytics_manager.h"

namespace PickABoxMinigame {

namespace {
void SetRewardSprite(IBox* box, const std::string& sprite) {
  engine::GameObject* reward = box->GetRewardGO();
  if (auto* image = reward ? reward->GetComponent<engine::Image>() : nullptr) image->sprite = sprite;
}
void SetActive(const engine::Ref<engine::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

void CoinsReward::SetRewardsToBoxes(std::vector<IBox*>& boxesList) {
  // Shuffles a copy, so the caller's list keeps its order.
  boxesLst = boxesList;
  Utilities::Shuffle(boxesLst);
  const GameManager* gm = GameManager::Instance();
  const double perSecond = gm ? gm->CoinsSec : 0;
  // The amounts rise with the index and the shuffle decides who gets which: three boxes at 5 coins
  // a second hold 200, 250 and 300.
  for (size_t i = 0; i < boxesLst.size(); ++i)
    boxesLst[i]->SetReward((kFirstRewardSeconds + kRewardStepSeconds * static_cast<double>(i)) * perSecond);
}

void CoinsReward::NullifySettings() {
  if (_watchAdText) _watchAdText->gameObject()->SetActive(false);
  // Takes the glow off the box picked in the last round.
  for (IBox* box : boxesLst) SetRewardSprite(box, defaultCoinsSpr);
  if (rewardAmountText) rewardAmountText->gameObject()->SetActive(false);
  // Each showing is a new game: nothing of the last one can pay or triple again.
  currReward = 0;
  picked_ = false;
  tripled_ = false;
  paid_ = false;
  SetActive(_watchBtnGo, false);
  SetActive(_closeBtnGo, false);
  SetActive(rewardCoinGO, false);
}

void CoinsReward::GiveRewardToUser(IBox* box) {
  // The other boxes can still be tapped while they shrink, so later picks are dropped here.
  if (picked_ || box == nullptr) return;
  picked_ = true;
  const std::any value = box->GetRewardValue();
  const double* coins = std::any_cast<double>(&value);
  currReward = coins ? *coins : 0;
  StartCoroutine(RevealRoutine(box));
}

engine::Routine CoinsReward::RevealRoutine(IBox* picked) {
  SetRewardSprite(picked, glowCoinsSpr);
  for (IBox* box : boxesLst) {
    engine::GameObject* boxGO = box->GetBoxGO();
    if (auto* animator = boxGO->GetComponent<engine::Animator>()) animator->SetEnabled(false);
    // The bounce is an endless scale tween; left alive, it would work against the shrinking below.
    engine::DOKill(boxGO);
    engine::DOScale(boxGO, 0.f, 0.5f);
    // The rewards not picked are revealed too, but smaller, so that the player's own stands out.
    if (engine::GameObject* reward = box->GetRewardGO()) engine::DOScale(reward, box == picked ? 0.6f : 0.45f, 1.f);
  }
  SoundManager::Play(Sounds::AchievementGetReward);
  co_await engine::Wait(kRevealDelay);
  if (_watchAdText) {
    _watchAdText->text = "WOULD YOU LIKE TO TRIPLE?";
    _watchAdText->gameObject()->SetActive(true);
  }
  if (rewardAmountText) {
    rewardAmountText->text = Utilities::NiceCurrencyFormat(currReward, 2);
    rewardAmountText->gameObject()->SetActive(true);
  }
  SetActive(_watchBtnGo, true);
  SetActive(_closeBtnGo, true);
  SetActive(rewardCoinGO, true);
}

void CoinsReward::OnClick_Watch() {
  if (!picked_ || tripled_ || paid_) return;
  if (auto* ads = AdsManager::Instance())
    ads->ShowRewardedVideo(VideoType::PickABoxMinigame, this, &CoinsReward::OnVideoWatched);
}

void CoinsReward::OnVideoWatched() {
  // Checked again because the panel may have been closed and paid since the video was asked for.
  if (!picked_ || tripled_ || paid_) return;
  tripled_ = true;
  if (auto* analytics = AnalyticsManager::Instance()) analytics->SendEvent(AnalyticsEvent::Video_PickABoxMinigame);
  SetActive(_watchBtnGo, false);
  if (_watchAdText) _watchAdText->text = "HERE ARE YOUR COINS!";
  // Changes the amount in place, so closing pays the tripled sum: 250 becomes 750.
  currReward *= 3;
  if (rewardAmountText) rewardAmountText->text = Utilities::NiceCurrencyFormat(currReward, 2);
  for (IBox* box : boxesLst)
    if (engine::GameObject* reward = box->GetRewardGO()) engine::DOScale(reward, 0.f, 0.4f);
}

void CoinsReward::OnClick_Close() {
  if (!picked_ || paid_) return;
  // Set before the payout, so a second click on the button cannot pay again.
  paid_ = true;
  if (rewardEffect) rewardEffect->PlayRewardEffect(currReward);
  SetActive(panel, false);
}

}  // namespace PickABoxMinigame

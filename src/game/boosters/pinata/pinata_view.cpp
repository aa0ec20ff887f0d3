/*
 * Builds the pinata's scene objects once and wires them together. BuildPinata registers the
 * animation clips, puts three behaviours on one holder and links them, then builds the countdown
 * bar, the event screen, the banner and the head template. The helpers add nodes under the screen
 * from back to front and store them in fields of the event or of its after-video effect. Parts
 * that belong to a later stage start inactive. Clicks go to the event itself, except on the
 * doubled coins, which call the effect, and on the head, which calls its own box.
 */
#include "game/boosters/pinata/pinata_view.h"

#include <string>

#include "engine/animator.h"
#include "engine/tween.h"
#include "game/board/hud/ui_manager.h"
#include "game/boosters/pinata/pinata.h"
#include "game/boosters/pinata/pinata_head_box.h"
#include "game/boosters/pinata/timer.h"
#include "game/boosters/pinata/video_watched_effect.h"
#include "game/monetisation/ads_view.h"
#include "game/monetisation/video_not_available_badge.h"
#include "game/ui/countdown_bar.h"
#include "game/ui/ui_kit.h"

using engine::Color;
using engine::GameObject;

namespace {

constexpr int kConfettiCount = 5;
constexpr ui::Vec2 kCardSize{240, 320};
const Color kGold = Color::Rgb(255, 214, 64);
const Color kPinataGreen = Color::Rgb(70, 190, 60);

// Clips are filed under a controller name and a clip name. The controller names must match the
// strings given to Animated below. One set can serve several objects: the title and the tap text
// share PinataText.
void RegisterClips() {
  using engine::Animator;
  Animator::RegisterClip("Pinata", "Start", [](GameObject& o) { engine::DOPunchScale(&o, {0.15f, 0.15f}, 0.5f); });
  // Leaves the object at scale zero, so the scale has to be restored before the pinata is shown
  // again.
  Animator::RegisterClip("Pinata", "SmoothEnd", [](GameObject& o) { engine::DOScale(&o, 0.f, 0.4f); });
  Animator::RegisterClip("PinataText", "Start", [](GameObject& o) { engine::DOPunchScale(&o, {0.2f, 0.2f}, 0.4f); });
  Animator::RegisterClip("PinataBurst", "Start", [](GameObject& o) {
    // The start scale is set outright because the burst ends at 1.4. Without this a second play
    // would start from there and show no growth.
    o.transform().localScale = {0.3f, 0.3f};
    engine::DOScale(&o, 1.4f, 0.5f);
  });
  Animator::RegisterClip("PinataConfetti", "Start", [](GameObject& o) {
    o.transform().localScale = {0.4f, 0.4f};
    engine::DOScale(&o, 1.f, 0.4f);
  });
  Animator::RegisterClip("PinataCard", "Start", [](GameObject& o) { engine::DOPunchScale(&o, {0.1f, 0.1f}, 0.3f); });
  // The card narrows to zero width in 0.33 s and opens again in 0.3 s. A sprite changed at the
  // 0.33 s mark is swapped unseen, so altering the first duration moves that moment.
  Animator::RegisterClip("PinataCard", "Flip", [](GameObject& o) {
    engine::NewSequence()->Append(engine::DOScale(&o, {0, 0.9f}, 0.33f))->Append(engine::DOScale(&o, 1.f, 0.3f));
  });
  Animator::RegisterClip("PinataCard", "Floating", [](GameObject& o) {
    engine::DOPunchScale(&o, {0.06f, 0.06f}, 0.6f);
  });
  Animator::RegisterClip("PinataReward", "Appear", [](GameObject& o) { engine::DOPunchScale(&o, {0.3f, 0.3f}, 0.4f); });
  Animator::RegisterClip("PinataReward", "Start", [](GameObject& o) { engine::DOPunchScale(&o, {0.2f, 0.2f}, 0.4f); });
  Animator::RegisterClip("PinataBanner", "Start", [](GameObject& o) {
    engine::DOPunchScale(&o, {0.25f, 0.25f}, 0.5f);
  });
  Animator::RegisterClip("PinataHead", "PinataHeadWiggle", [](GameObject& o) {
    engine::DOPunchScale(&o, {0.15f, 0.15f}, 0.6f);
  });
}

// The component stays on the object even where the caller drops the returned pointer, as the burst
// and the cards do.
engine::Animator* Animated(GameObject* o, const char* controller) {
  auto* a = o->AddComponent<engine::Animator>();
  a->controller = controller;
  return a;
}

using ui::NoHits;

void BuildBody(GameObject* screen, Pinata::Pinata& pinata) {
  GameObject* title = ui::TextNode(screen, "PinataText", "PIÑATA TIME!", ui::kCenter, {0, 420}, {640, 90}, 64, kGold);
  pinata.pinataTextAnimator = Animated(title, "PinataText");
  GameObject* body = ui::Node(screen, "Body", ui::kCenter, {0, 60}, {460, 460});
  pinata.pinataParentRectTransform = body;
  engine::Button* hit = ui::ButtonNode(body, "PinataImage", "pinata_0", "", ui::kCenter, {0, 0}, {440, 440});
  hit->onClick.AddListener(&pinata, &Pinata::Pinata::OnTap_Pinata);
  pinata.pinataImage = hit->GetComponent<engine::Image>();
  pinata.imageAnimator = Animated(hit->gameObject(), "Pinata");
  // The index is the number of taps so far. With seven taps to break, this gives pinata_0 to
  // pinata_6; the seventh tap breaks the pinata and needs no picture.
  for (int i = 0; i < Pinata::Pinata::kTapsToBreak; ++i) pinata.pinataSprites.push_back("pinata_" + std::to_string(i));
  GameObject* tap = ui::TextNode(screen, "TapText", "TAP TO BREAK IT!", ui::kCenter, {0, -250}, {640, 70}, 44);
  pinata.tapTextAnimator = Animated(tap, "PinataText");
  GameObject* finger = ui::ImageNode(screen, "Finger", "finger", ui::kCenter, {120, -90}, {130, 130});
  // The finger lies over the pinata's lower right part, so it must not catch the taps meant for
  // the button beneath. The same goes for the burst and the confetti.
  NoHits(finger);
  pinata.finger = finger;
  GameObject* burst = ui::ImageNode(screen, "Explosion", "pinata_burst", ui::kCenter, {0, 60}, {560, 560});
  NoHits(burst);
  Animated(burst, "PinataBurst");
  burst->SetActive(false);
  pinata.explosion = burst;
  for (int i = 0; i < kConfettiCount; ++i) {
    // Five pieces 110 apart run from -220 to 220, centred on the screen, with heights alternating
    // between 120 and 160. Another count needs another start value to stay centred.
    const float x = -220.f + 110.f * static_cast<float>(i);
    GameObject* c = ui::ImageNode(screen, "Confetti" + std::to_string(i), "confetti", ui::kCenter,
                                  {x, 120.f + 40.f * static_cast<float>(i % 2)}, {200, 200});
    NoHits(c);
    pinata.confettiAnimators.emplace_back(Animated(c, "PinataConfetti"));
    c->SetActive(false);
  }
}

GameObject* Card(GameObject* screen, const char* name, float x) {
  GameObject* card = ui::ImageNode(screen, name, "pinata_card_back", ui::kCenter, {x, 60}, kCardSize);
  NoHits(card);
  Animated(card, "PinataCard");
  card->SetActive(false);
  return card;
}

void BuildCards(GameObject* screen, Pinata::Pinata& pinata) {
  // Cards 240 wide at -140 and 140 span -260 to -20 and 20 to 260, which leaves a gap of 40
  // between them.
  pinata.card1 = Card(screen, "Card1", -140);
  pinata.card2 = Card(screen, "Card2", 140);
  // The simplified version's coin read-out, the first child of the first card.
  GameObject* readOut = ui::TextNode(pinata.card1.get(), "CoinsText", "", ui::kBottom, {0, 40}, {220, 50}, 34, kGold);
  readOut->SetActive(false);
  // The same sprite name is written out in Card above; change both together, or a card turned to
  // its back would look different from a new one.
  pinata.backCardSpr = "pinata_card_back";
  pinata.xCoins10Spr = "pinata_card_xcoins";
  pinata.cardCoins = "pinata_card_coins";
  pinata.x2TimeSpr = "pinata_card_x2";
  GameObject* tapToContinue =
      ui::TextNode(screen, "TapToContinue", "TAP TO CONTINUE", ui::kCenter, {0, -500}, {640, 60}, 34);
  tapToContinue->SetActive(false);
  pinata.tapToContinue = tapToContinue;
}

// Drawn after the cards: the invisible continue control covers the screen, the offer sits above it.
void BuildControls(GameObject* screen, Pinata::Pinata& pinata, Pinata::VideoWatchedEffect& effect) {
  engine::Button* invisible =
      ui::ButtonNode(screen, "TapToContinueInvisibleBtn", "white", "", ui::kCenter, {0, 0}, {720, 1280});
  // Zero alpha hides the picture while the object itself stays active and can still take taps.
  invisible->GetComponent<engine::Image>()->color = Color{1, 1, 1, 0};
  invisible->onClick.AddListener(&pinata, &Pinata::Pinata::OnClick_TapToContinue);
  invisible->gameObject()->SetActive(false);
  pinata.tapToContinueInvisibleBtn = invisible->gameObject();
  // Right of the cards and under the settings button.
  engine::Button* close = ui::CloseButton(screen, {-50, -340}, {80, 80});
  // The same handler as the invisible control, so a tap on the cross and a tap elsewhere on the
  // cover do the same thing.
  close->onClick.AddListener(&pinata, &Pinata::Pinata::OnClick_TapToContinue);
  close->gameObject()->SetActive(false);
  pinata.closeButton = close->gameObject();

  GameObject* offer = ui::Node(screen, "DoublePinataParent", ui::kCenter, {0, -340}, {600, 150});
  ui::TextNode(offer, "Label", "DOUBLE IT!", ui::kTop, {0, -10}, {600, 50}, 36, kGold);
  engine::Button* watch =
      ui::ButtonNode(offer, "RewardedVideoButton", "button_green", "", ui::kBottom, {0, 50}, {260, 90});
  // The icon gives up its hits so that a tap on it still counts for the button.
  NoHits(ui::ImageNode(watch->gameObject(), "Icon", "icon_video", ui::kCenter, {-70, 0}, {60, 60}));
  ui::TextNode(watch->gameObject(), "Text", "x2", ui::kCenter, {30, 0}, {120, 70}, 44);
  watch->onClick.AddListener(&pinata, &Pinata::Pinata::OnClick_WatchVideoToDoublePinata);
  offer->SetActive(false);
  pinata.doublePinataParent = offer;
  pinata.rewardedVideoButtonRT = watch->gameObject();

  // After a watched video: the doubled X-coins, a tap on them closes the effect.
  engine::Button* icon = ui::ButtonNode(screen, "XCoinsIconVideoResult", "xcoin", "", ui::kCenter, {0, 80}, {220, 220});
  icon->onClick.AddListener(&effect, &Pinata::VideoWatchedEffect::OnClick_CloseEffect);
  icon->gameObject()->SetActive(false);
  effect.objectsList.emplace_back(Animated(icon->gameObject(), "PinataReward"));
  pinata.xCoinsIconVideoResult = icon->gameObject();
  // The amount comes from kVideoGems, so the text follows the constant. The cast to int gives
  // "+20"; a float would print with six decimals.
  GameObject* text =
      ui::TextNode(screen, "XCoinsTextVideoResult", "+" + std::to_string(int(Pinata::Pinata::kVideoGems)), ui::kCenter,
                   {0, -80}, {400, 90}, 70, kGold);
  Animated(text, "PinataReward");
  text->SetActive(false);
  pinata.xCoinsTextVideoResult = text;
}

// The box's timer stays at 0 and its pinata link stays empty here, so both are left to the code
// that spawns a head.
GameObject* HeadTemplate(engine::Scene& scene) {
  GameObject* t = scene.CreateTemplate("PinataHead");
  // Placed from the cell's top-left corner, so the head stays inside its cell.
  t->transform().SetAnchors(ui::kTopLeft, ui::kTopLeft);
  t->transform().sizeDelta = {110, 110};
  ui::AddImage(t, "pinata_head");
  auto* box = t->AddComponent<Pinata::PinataHeadBox>();
  t->AddComponent<engine::Button>()->onClick.AddListener(box, &Pinata::PinataHeadBox::OnClick_Unbox);
  Animated(t, "PinataHead");
  GameObject* bar = ui::ImageNode(t, "Bar", "bar_bg", ui::kBottom, {0, -6}, {100, 16});
  NoHits(bar);
  // A fill of 94 by 10 in a bar of 100 by 16 leaves an even border of 3 on each side.
  auto* fill = ui::ImageNode(bar, "Fill", "bar_fill", ui::kCenter, {0, 0}, {94, 10}, kPinataGreen)
                   ->GetComponent<engine::Image>();
  NoHits(fill);
  fill->fillMethod = engine::Image::FillMethod::Horizontal;
  box->progressbar = fill;
  return t;
}

}  // namespace

void BuildPinata(SceneRoots& roots) {
  RegisterClips();
  // The behaviours sit on their own object under the managers, not on the event screen, so hiding
  // the screen does not switch them off.
  GameObject* holder = roots.scene.CreateObject("Pinata", roots.managers);
  auto* pinata = holder->AddComponent<Pinata::Pinata>();
  auto* countdown = holder->AddComponent<Pinata::Timer>();
  auto* effect = holder->AddComponent<Pinata::VideoWatchedEffect>();
  pinata->countdown = countdown;
  pinata->videoWatchedEffect = effect;
  countdown->pinata = pinata;
  effect->pinata = pinata;

  // The bar takes its first colour from the countdown's own green. Its text goes to both the
  // countdown and the event, so whatever one writes there the other can overwrite.
  const CountdownBar bar = BuildCountdownBar(roots, "PinataBar", CountdownSlot::Left, countdown->greenSliderColor);
  countdown->timerText = bar.text;
  countdown->sliderImg = bar.fill;
  pinata->timerText = bar.text;

  GameObject* screen = ui::Fill(roots.panels, "PinataParent");
  // Created first so that it lies behind the body, the cards and the controls, which are added in
  // that order.
  GameObject* dark = ui::Fill(screen, "DarkBackground");
  ui::AddImage(dark, "panel_dark", Color{0, 0, 0, 0.85f});
  pinata->darkBackground = dark;
  BuildBody(screen, *pinata);
  BuildCards(screen, *pinata);
  BuildControls(screen, *pinata, *effect);
  screen->SetActive(false);
  pinata->pinataParent = screen;
  // With no UI manager at this point the screen is left off the panel list without any notice, so
  // the manager has to exist before this runs.
  if (auto* uiManager = UIManager::Instance()) uiManager->allPanels.push_back(screen);

  // A child of the HUD rather than of the event screen, so it can be seen once that screen is
  // hidden.
  GameObject* banner =
      ui::TextNode(roots.hud, "EventStarted", "DOUBLE SPEED!", ui::kCenter, {0, 250}, {640, 90}, 60, kGold);
  pinata->eventStartedAnimator = Animated(banner, "PinataBanner");
  banner->SetActive(false);
  pinata->pinataHeadTemplate = HeadTemplate(roots.scene);
  // Added last, so it is drawn above the invisible cover; at -440 it sits between the offer and
  // the continue text.
  pinata->videoNotAvailableBadge = AddVideoNotAvailableBadge(screen, {0, -440});
}

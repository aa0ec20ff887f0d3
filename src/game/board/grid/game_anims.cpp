/*
 * Builds each animation as a complete tween sequence up front and returns while it plays. The
 * sequence callbacks hold the flying copy or the label through a Ref and test it first, so an
 * object destroyed midway is skipped and the caller's callback still runs.
 */
#include "game/board/grid/game_anims.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "game/board/state/utilities.h"
#include "game/ui/amount_text.h"

namespace {
constexpr float kGrowSeconds = 0.1f;
constexpr float kShrinkSeconds = 0.1f;
constexpr float kPunchSeconds = 0.25f;
constexpr engine::Vec2 kPunch{0.2f, 0.2f};
constexpr int kPunchVibrato = 15;
constexpr float kPunchElasticity = 1;
}  // namespace

void GameAnims::moveLabelAnimation(const engine::GameObject& templateObject, engine::GameObject* parent,
                                   engine::GameObject* gemBar, engine::Vec2 startPos, engine::Vec2 endPos, float time,
                                   std::function<void()> callback) {
  engine::GameObject* copy = engine::Instantiate(templateObject, parent);
  copy->transform().anchoredPosition = startPos;
  // Scaled to nothing before it is activated, so it never shows at full size before growing.
  copy->transform().localScale = {0, 0};
  copy->SetActive(true);
  engine::Ref<engine::GameObject> flying(copy);

  auto sequence = engine::NewSequence();
  sequence->Append(engine::DOScale(copy, 1, kGrowSeconds));
  sequence->Append(engine::DOAnchorPos(copy, endPos, time));
  sequence->Append(engine::DOScale(copy, 0, kShrinkSeconds));
  if (gemBar)
    sequence->Append(engine::DOPunchScale(gemBar, kPunch, kPunchSeconds, kPunchVibrato, kPunchElasticity));
  else
    sequence->AppendInterval(kPunchSeconds);
  sequence->AppendCallback([flying, callback = std::move(callback)] {
    if (flying) engine::Destroy(flying.get());
    if (callback) callback();
  });
}

void GameAnims::lerpTextLabel(engine::Text* textLabel, double oldValue, double newValue, bool /*roundValue*/,
                              std::function<void()> callback, float lerpEndValue) {
  float step = engine::Time::deltaTime();
  // Game time gives 0 while it is stopped, so the real frame time is tried before the minimum.
  if (step <= 0) step = engine::Time::unscaledDeltaTime();
  step = std::max(step, kMinCountStep);

  engine::Ref<engine::Text> label(textLabel);
  auto sequence = engine::NewSequence();
  // Here s is both the seconds elapsed and the fraction counted. From 100 to 200 with a step of
  // 0.1, the text shows 110 after 0.1 seconds, then 120.
  for (float s = 0; s <= lerpEndValue;) {
    s += step;
    const double shown = lerp(oldValue, newValue, s);
    sequence->AppendInterval(step);
    sequence->AppendCallback([label, shown] {
      if (label) ui::ShowAmounts(label.get(), [shown] { return Utilities::NiceCurrencyFormat(shown); });
    });
  }
  sequence->AppendInterval(step);
  sequence->AppendCallback([label, newValue, callback = std::move(callback)] {
    // Writes the exact target, since the steps need not land on it.
    if (label) ui::ShowAmounts(label.get(), [newValue] { return Utilities::NiceCurrencyFormat(newValue); });
    if (callback) callback();
  });
}

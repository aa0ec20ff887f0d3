/*
 * Adds the service buttons and the version line to the settings window and connects them to their
 * handlers. The entries form a grid of two columns and three rows, each at a fixed place, so one
 * that is left out leaves a gap and the others do not move. The consent objects are looked up in
 * the scene, so BuildConsent has to run before this for both privacy buttons to appear.
 */
#include "game/services/feedback/service_entries_view.h"

#include "engine/application.h"
#include "game/board/save/settings_view.h"
#include "game/services/consent/consent_settings.h"
#include "game/services/consent/gdpr_manager.h"
#include "game/services/consent/privacy_policy.h"
#include "game/services/feedback/feedback.h"
#include "game/ui/ui_kit.h"

namespace {

constexpr float kRowTop = SettingsLayout::kServiceRowTop, kRowStep = SettingsLayout::kServiceRowStep;
constexpr ui::Vec2 kEntrySize{250, 80};
// The columns are 260 apart and an entry is 250 wide, which leaves a gap of 10 between them.
constexpr float kLeft = -130, kRight = 130;

engine::Button* Entry(engine::GameObject* window, const char* name, const char* sprite, const char* label, float x,
                      float y) {
  return ui::ButtonNode(window, name, sprite, label, ui::kTop, {x, y}, kEntrySize, 26);
}

}  // namespace

// The settings window keeps rows for the entries (SettingsLayout).
void BuildServiceEntries(SceneRoots& roots) {
  engine::GameObject* window = roots.panels->Find("SettingsPanel/Window");
  // Without the settings window nothing is created, not even the Feedback object.
  if (!window) return;

  auto* feedback = roots.scene.CreateObject("Feedback", roots.managers)->AddComponent<Feedback>();
  // The label does double duty: EmailBody copies its text into the mail's version line.
  feedback->versionText = ui::TextNode(window, "VersionText", "Version " + engine::Application::version, ui::kBottom,
                                       {0, 28}, {400, 36}, 22, engine::Color::Rgb(120, 124, 140))
                              ->GetComponent<engine::Text>();

  // This reopens the same notice that holds the game's time, so time stands still until OK here
  // too.
  if (auto* gdpr = roots.scene.FindObjectOfType<GDPRManager>())
    Entry(window, "PrivacyButton", "button_blue", "Privacy", kLeft, kRowTop)
        ->onClick.AddListener(gdpr, &GDPRManager::ShowPanel);
  engine::Button* adChoices = Entry(window, "AdChoicesButton", "button_blue", "Ad choices", kRight, kRowTop);
  // The component sits on the button's own object, so its OnEnable runs as that button becomes
  // active.
  adChoices->onClick.AddListener(adChoices->gameObject()->AddComponent<ConsentSettings>(),
                                 &ConsentSettings::LoadAndShowCmpFlow);
  if (auto* policy = roots.scene.FindObjectOfType<PrivacyPolicy>())
    Entry(window, "PrivacyPolicyButton", "button_blue", "Privacy policy", kLeft, kRowTop - kRowStep)
        ->onClick.AddListener(policy, &PrivacyPolicy::OnClick_Open);
  // Rows go down by one step each: this is the second, at kRowTop - kRowStep, and the last two
  // entries share the third, at kRowTop - 2 * kRowStep.
  Entry(window, "FeedbackButton", "button_orange", "Feedback", kRight, kRowTop - kRowStep)
      ->onClick.AddListener(feedback, &Feedback::SendEmail);
  Entry(window, "ContactButton", "button_orange", "Contact us", kLeft, kRowTop - 2 * kRowStep)
      ->onClick.AddListener(feedback, &Feedback::OpenFeedbackPage);
  Entry(window, "MoreGamesButton", "button_orange", "More games", kRight, kRowTop - 2 * kRowStep)
      ->onClick.AddListener(feedback, &Feedback::OnClick_MoreGames);
}

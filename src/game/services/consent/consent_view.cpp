/*
 * Builds the scene objects of two separate consent steps: the dialog with its manager, and the
 * in-game privacy notice. BuildConsent hangs the dialog, its manager and the policy opener on one
 * host, then BuildNotice creates the notice's panel and hands its parts to GDPRManager. The
 * overlay, panels, managers and HUD roots must exist beforehand, because they are used here
 * without a check.
 */
#include "game/services/consent/consent_view.h"

#include "game/services/analytics_manager.h"
#include "game/services/consent/consent_manager.h"
#include "game/services/consent/gdpr_manager.h"
#include "game/services/consent/privacy_policy.h"
#include "game/ui/ui_kit.h"
#include "platform/consent/consent_dialog.h"

using engine::Color;

namespace {

const Color kInk = Color::White();  // on the dark panel

// The text starts empty because the language is chosen only when GDPRManager::ShowPanel fills it
// in.
engine::Text* Paragraph(engine::GameObject* window, const char* name, ui::Vec2 position, ui::Vec2 size, int fontSize) {
  engine::Text* text =
      ui::TextNode(window, name, "", ui::kTop, position, size, fontSize, kInk)->GetComponent<engine::Text>();
  return text;
}

void BuildNotice(SceneRoots& roots) {
  auto* gdpr = roots.scene.CreateObject("GDPRManager", roots.managers)->AddComponent<GDPRManager>();
  engine::GameObject* panel = ui::Panel(roots.panels, "GDPRPanel", {640, 940});
  engine::GameObject* window = panel->Find("Window");
  ui::NoHits(ui::ImageNode(window, "Shield", "consent_shield", ui::kTop, {0, -90}, {110, 110}));
  gdpr->panel = panel;
  gdpr->title = Paragraph(window, "Title", {0, -200}, {580, 100}, 36);
  gdpr->title->bold = true;
  gdpr->description = Paragraph(window, "Description", {0, -390}, {580, 260}, 26);
  engine::Button* link = ui::ButtonNode(window, "LinkDescription", "white", "", ui::kTop, {0, -570}, {560, 60});
  // At an alpha of 0.01 the image can hardly be seen, so the entry looks like plain link text
  // while the button still covers its 560 by 60 area.
  link->GetComponent<engine::Image>()->color = Color{1, 1, 1, 0.01f};
  engine::Text* linkText = ui::AddText(ui::Fill(link->gameObject(), "Text"), "", 28, Color::Rgb(110, 170, 255));
  link->onClick.AddListener(gdpr, &GDPRManager::OnClick_LinkToRules);
  gdpr->linkDescription = linkText;
  gdpr->confirm = Paragraph(window, "Confirm", {0, -680}, {580, 110}, 24);
  ui::ButtonNode(window, "OkButton", "button_green", "OK", ui::kBottom, {0, 80}, {260, 100}, 40)
      ->onClick.AddListener(gdpr, &GDPRManager::OnClick_OK);
  // The reference stays empty when the HUD has no welcome window yet, so the HUD has to be built
  // first for the notice to hide this button.
  if (engine::GameObject* next = roots.hud->Find("Welcome/Window/NextButton")) gdpr->nextButtonInTutorial = next;
  gdpr->analyticsManager = AnalyticsManager::Instance();
}

}  // namespace

void BuildConsent(SceneRoots& roots) {
  engine::GameObject* host = roots.scene.CreateObject("ConsentManager", roots.managers);
  auto* dialog = host->AddComponent<platform::ConsentDialog>();
  dialog->overlayPath = roots.overlay->Path();
  host->AddComponent<ConsentManager>()->dialog = dialog;
  host->AddComponent<PrivacyPolicy>();
  BuildNotice(roots);
}

/*
 * Builds the consent dialog as a tree of objects under the overlay and returns its root with the
 * switch images. The window height is summed from the content first; then a cursor, y, steps down
 * through the section rows and the links, while the accept button is placed from the bottom edge.
 * Taps leave through the three callbacks. A tap does not redraw its switch here, so the caller
 * does that with ShowSwitch.
 */
#include "platform/consent/consent_dialog_view.h"

#include "engine/scene.h"
#include "platform/widgets/widgets.h"

namespace platform {

using engine::Color;
using engine::GameObject;
using namespace widgets;

namespace {
constexpr float kWindowWidth = 660;
constexpr float kSectionHeight = 250;
constexpr float kLinkHeight = 46;
const Color kInk = Color::Rgb(40, 44, 60);  // on the light section rows
const Color kPanelInk = Color::White();     // on the dark window
const Color kLinkInk = Color::Rgb(110, 170, 255);
}  // namespace

void ShowSwitch(engine::Image* image, bool on) {
  if (image) image->sprite = on ? kSwitchOnSprite : kSwitchOffSprite;
}

ConsentDialogView BuildConsentDialog(GameObject* overlay, const ConsentDialogContent& content,
                                     const std::vector<bool>& states, std::function<void(size_t)> onSwitch,
                                     std::function<void(size_t)> onLink, std::function<void()> onAccept) {
  // The fixed 300 is 120 above the first section, 60 for the links title and 120 left at the
  // bottom for the button. Two sections and three links give 300 + 500 + 138 = 938.
  const float height = 300 + kSectionHeight * static_cast<float>(content.sections.size()) +
                       kLinkHeight * static_cast<float>(content.policyLinks.size());
  GameObject* root = Modal(overlay, "ConsentDialog", {kWindowWidth, height});
  GameObject* window = root->Find("Window");
  ConsentDialogView view{root, {}};
  Picture(Child(window, "Shield", {0.5f, 1}, {-250, -60}, {72, 72}), "consent_shield", Color::White(), false);
  Label(Child(window, "Title", {0.5f, 1}, {30, -60}, {520, 70}), content.title, 40, kPanelInk)->bold = true;

  float y = -120;
  for (size_t i = 0; i < content.sections.size(); ++i) {
    const ConsentSection& section = content.sections[i];
    // y is the top of the row's slot and the position is its middle: the first row sits at -120 -
    // 125 = -245.
    GameObject* row = Child(window, "Section_" + section.id, {0.5f, 1}, {0, y - kSectionHeight / 2},
                            {kWindowWidth - 60, kSectionHeight - 10});
    Picture(row, "white", Color::Rgb(236, 240, 248), false);
    engine::Text* title = Label(Child(row, "Title", {0, 1}, {230, -35}, {420, 50}), section.title, 32, kInk);
    title->bold = true;
    title->alignment = engine::Text::Alignment::MiddleLeft;
    engine::Text* description =
        Label(Child(row, "Description", {0.5f, 0}, {0, 90}, {kWindowWidth - 100, 160}), section.description, 22, kInk);
    description->alignment = engine::Text::Alignment::UpperLeft;
    GameObject* toggle = Child(row, "Switch", {1, 1}, {-70, -35}, {100, 52});
    engine::Image* image = Picture(toggle, kSwitchOffSprite, Color::White(), true);
    // The states may be shorter than the sections; a section without an entry shows its initial
    // setting.
    ShowSwitch(image, i < states.size() ? states[i] : section.initiallyOn);
    // Captured by copy, because the tap comes long after this call and its loop have ended.
    TapTarget(toggle, [onSwitch, i] { onSwitch(i); });
    // Added in section order, so switches[i] belongs to the index that onSwitch receives.
    view.switches.emplace_back(image);
    y -= kSectionHeight;
  }

  Label(Child(window, "LinksTitle", {0.5f, 1}, {0, y - 30}, {kWindowWidth - 60, 40}), "Privacy policies", 26, kPanelInk)
      ->bold = true;
  y -= 60;
  for (size_t i = 0; i < content.policyLinks.size(); ++i) {
    GameObject* link =
        Child(window, "Link_" + std::to_string(i), {0.5f, 1}, {0, y - kLinkHeight / 2}, {kWindowWidth - 80, 42});
    Picture(link, "white", Color{1, 1, 1, 0.01f}, true);
    GameObject* text = overlay->scene()->CreateObject("Text", link);
    text->transform().Stretch();
    Label(text, content.policyLinks[i].title, 24, kLinkInk);
    TapTarget(link, [onLink, i] { onLink(i); });
    y -= kLinkHeight;
  }
  LabelButton(window, "AcceptButton", "button_green", "Accept", {0.5f, 0}, {0, 70}, {320, 90}, 34, std::move(onAccept));
  return view;
}

}  // namespace platform

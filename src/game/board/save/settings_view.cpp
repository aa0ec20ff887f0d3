#include "game/board/save/settings_view.h"

#include <functional>

#include "engine/audio.h"
#include "game/board/hud/ui_manager.h"
#include "game/board/save/settings.h"
#include "game/board/save/settings_switch.h"
#include "game/board/sound/sound_manager.h"
#include "game/config/simple_version.h"
#include "game/ui/ui_kit.h"

namespace {

// A row that toggles when tapped anywhere: its name on the left, the switch on the right.
engine::Button* SwitchRow(engine::GameObject* window, const char* name, const char* label, float y,
                          std::function<bool()> isOn) {
  engine::GameObject* row = ui::ImageNode(window, name, "panel_dark", ui::kCenter, {0, y}, {440, 96});
  auto* button = row->AddComponent<engine::Button>();
  engine::GameObject* text = ui::TextNode(row, "Text", label, {0, 0.5f}, {30, 0}, {250, 60}, 34);
  text->transform().pivot = {0, 0.5f};
  text->GetComponent<engine::Text>()->alignment = engine::Text::Alignment::MiddleLeft;
  engine::GameObject* track = ui::ImageNode(row, "Switch", SettingsSwitch::kOnSprite, {1, 0.5f}, {-85, 0}, {130, 64});
  ui::NoHits(track);
  engine::GameObject* state = ui::TextNode(track, "State", "On", ui::kCenter, {0, 0}, {100, 50}, 24);
  auto* look = row->AddComponent<SettingsSwitch>();
  look->track = track->GetComponent<engine::Image>();
  look->stateText = state->GetComponent<engine::Text>();
  look->isOn = std::move(isOn);
  return button;
}

}  // namespace

void BuildSettings(SceneRoots& roots) {
  auto* settings = roots.scene.CreateObject("Settings", roots.managers)->AddComponent<Settings>();
  settings->MusinOnSpr = SettingsSwitch::kOnSprite;
  settings->MusicOffSpr = SettingsSwitch::kOffSprite;
  settings->SoundOnSpr = SettingsSwitch::kOnSprite;
  settings->SoundOffSpr = SettingsSwitch::kOffSprite;
  if (auto* sounds = SoundManager::Instance()) settings->SoundAudioSource = sounds->audioSource;
  if (engine::GameObject* music = roots.managers->Find("Music"))
    settings->MusicAudioSource = music->GetComponent<engine::AudioSource>();

  engine::GameObject* panel = ui::Panel(roots.panels, "SettingsPanel", {560, 560}, "Settings");
  engine::GameObject* window = panel->Find("Window");
  engine::Ref<Settings> ref = settings;
  engine::Button* musicButton = SwitchRow(window, "MusicButton", "Music", 110, [ref] { return ref && ref->musicOn; });
  musicButton->onClick.AddListener(settings, &Settings::OnClick_Music);
  settings->MusicImage = musicButton->gameObject()->Find("Switch")->GetComponent<engine::Image>();
  engine::Button* soundButton = SwitchRow(window, "SoundButton", "Sound", -10, [ref] { return ref && ref->soundOn; });
  soundButton->onClick.AddListener(settings, &Settings::OnClick_Sound);
  settings->SoundImage = soundButton->gameObject()->Find("Switch")->GetComponent<engine::Image>();
  engine::Button* notificationsButton =
      SwitchRow(window, "NotificationsButton", "Notifications", -130, [ref] { return ref && ref->notificationsOn; });
  notificationsButton->onClick.AddListener(settings, &Settings::OnClick_Notification);
  // Shown while reminders are on; the switch beside it says so in the same words as the others.
  settings->NotificationCheckGO = ui::Node(notificationsButton->gameObject(), "NotificationCheckGO");

  engine::Ref<engine::GameObject> panelRef = panel;
  engine::Button* close = ui::CloseButton(window, {-30, -30}, {70, 70});
  close->onClick.AddListener([panelRef] {
    if (!panelRef) return;
    panelRef->SetActive(false);
    SoundManager::Play(Sounds::ClosePanel);
  });

  // Part of the top bar, so it stays hidden with the bar while the tutorial runs.
  engine::GameObject* topBar = roots.hud->Find("TopBar");
  engine::Button* open = ui::ButtonNode(topBar ? topBar : roots.hud, "SettingsButton", "button_blue", "Settings",
                                        ui::kBottomRight, {-100, -40}, {170, 64}, 26);
  open->onClick.AddListener([panelRef] {
    if (!panelRef) return;
    panelRef->SetActive(true);
    SoundManager::Play(Sounds::OpenPanel);
  });
  if (auto* ui = UIManager::Instance()) ui->allPanels.push_back(panel);
  // The simplified version shows its settings button only once it is activated.
  if (roots.simple) {
    open->gameObject()->SetActive(false);
    if (auto* simple = Configuration::SimpleVersion::Instance()) simple->settings = open->gameObject();
  }
}

#include "game/board/save/settings_view.h"

#include "engine/audio.h"
#include "game/board/hud/ui_manager.h"
#include "game/board/save/settings.h"
#include "game/board/sound/sound_manager.h"
#include "game/config/simple_version.h"
#include "game/scene/ui_kit.h"

namespace {

engine::Button* SwitchButton(engine::GameObject* window, const char* name, const char* label, float y) {
  return ui::ButtonNode(window, name, "button_green", label, ui::kCenter, {0, y}, {420, 90}, 34);
}

}  // namespace

void BuildSettings(SceneRoots& roots) {
  auto* settings = roots.scene.CreateObject("Settings", roots.managers)->AddComponent<Settings>();
  settings->MusinOnSpr = "button_green";
  settings->MusicOffSpr = "button_gray";
  settings->SoundOnSpr = "button_green";
  settings->SoundOffSpr = "button_gray";
  if (auto* sounds = SoundManager::Instance()) settings->SoundAudioSource = sounds->audioSource;
  if (engine::GameObject* music = roots.managers->Find("Music"))
    settings->MusicAudioSource = music->GetComponent<engine::AudioSource>();

  engine::GameObject* panel = ui::Panel(roots.panels, "SettingsPanel", {560, 560}, "Settings");
  engine::GameObject* window = panel->Find("Window");
  engine::Button* musicButton = SwitchButton(window, "MusicButton", "Music", 110);
  musicButton->onClick.AddListener(settings, &Settings::OnClick_Music);
  settings->MusicImage = musicButton->GetComponent<engine::Image>();
  engine::Button* soundButton = SwitchButton(window, "SoundButton", "Sound", -10);
  soundButton->onClick.AddListener(settings, &Settings::OnClick_Sound);
  settings->SoundImage = soundButton->GetComponent<engine::Image>();
  engine::Button* notificationsButton = SwitchButton(window, "NotificationsButton", "Notifications", -130);
  notificationsButton->onClick.AddListener(settings, &Settings::OnClick_Notification);
  notificationsButton->GetComponent<engine::Image>()->sprite = "button_blue";
  settings->NotificationCheckGO = ui::ImageNode(notificationsButton->gameObject(), "NotificationCheckGO", "circle",
                                                {1, 0.5f}, {-40, 0}, {40, 40}, engine::Color::Rgb(90, 230, 90));

  engine::Ref<engine::GameObject> panelRef = panel;
  engine::Button* close = ui::ButtonNode(window, "CloseButton", "icon_close", "", ui::kTopRight, {-30, -30}, {70, 70});
  close->onClick.AddListener([panelRef] {
    if (!panelRef) return;
    panelRef->SetActive(false);
    SoundManager::Play(Sounds::ClosePanel);
  });
  close->gameObject()->AddComponent<engine::CloseControl>();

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

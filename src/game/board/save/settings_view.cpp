/*
 * Builds the settings window, the button that opens it and the Settings component behind both. The
 * component comes first, because the rows use its methods as listeners and fill in its widget
 * references. A tap goes to Settings, which changes its state, and the switch reads that state
 * back through isOn on its next Update. Callbacks that need Settings or the panel hold an
 * engine::Ref and test it before use.
 */
#include "game/board/save/settings_view.h"

#include <functional>
#include <string>

#include "engine/application.h"
#include "engine/audio.h"
#include "game/board/hud/ui_manager.h"
#include "game/board/save/notation_choice.h"
#include "game/board/save/settings.h"
#include "game/board/save/settings_switch.h"
#include "game/board/sound/sound_manager.h"
#include "game/config/simple_version.h"
#include "game/ui/ui_kit.h"

namespace {

using SettingsLayout::kRowWidth;

// Row centres from the top of the window.
constexpr float kMusicRow = -150, kSoundRow = -254, kNotificationsRow = -358, kFullScreenRow = -462,
                kNotationRow = -566, kProgressRow = -960;
// The five setting rows are 104 apart, so this height leaves 8 between neighbours: the music row
// at -150 ends at -198 and the sound row at -254 begins at -206.
constexpr float kRowHeight = 96;

engine::GameObject* Row(engine::GameObject* window, const char* name, const char* label, float y,
                        float width = kRowWidth, float x = 0) {
  engine::GameObject* row = ui::ImageNode(window, name, "panel_dark", ui::kTop, {x, y}, {width, kRowHeight});
  engine::GameObject* text = ui::TextNode(row, "Text", label, {0, 0.5f}, {30, 0}, {200, 60}, 34);
  // With the pivot on its left edge the label starts 30 from the side of the row; with a pivot in
  // the middle its width of 200 would start it at 30 - 100 = -70.
  text->transform().pivot = {0, 0.5f};
  text->GetComponent<engine::Text>()->alignment = engine::Text::Alignment::MiddleLeft;
  return row;
}

// A row that toggles when tapped anywhere: its name on the left, the switch on the right.
engine::Button* SwitchRow(engine::GameObject* window, const char* name, const char* label, float y,
                          std::function<bool()> isOn, float width = kRowWidth, float x = 0) {
  engine::GameObject* row = Row(window, name, label, y, width, x);
  auto* button = row->AddComponent<engine::Button>();
  engine::GameObject* track = ui::ImageNode(row, "Switch", SettingsSwitch::kOnSprite, {1, 0.5f}, {-85, 0}, {130, 64});
  // The button is on the row, so the track is kept out of the hits and a tap on it counts for the
  // row.
  ui::NoHits(track);
  engine::GameObject* state = ui::TextNode(track, "State", "On", ui::kCenter, {0, 0}, {100, 50}, 24);
  auto* look = row->AddComponent<SettingsSwitch>();
  look->track = track->GetComponent<engine::Image>();
  look->stateText = state->GetComponent<engine::Text>();
  look->isOn = std::move(isOn);
  return button;
}

// The music and sound rows are split: the switch row on the left, its volume beside it, so a tap
// on the switch row never moves the volume and a drag of the volume never toggles the switch.
constexpr float kSwitchPartWidth = 320, kVolumePartWidth = kRowWidth - kSwitchPartWidth - 10;
// Offsets from the window's centre line that set the switch part flush with the left end of a full
// row and the volume part flush with the right end. For a row 700 wide the switch part is centred
// at -190 and spans -350 to -30; the volume part is 370 wide, centred at 165, and spans -20 to
// 350, which leaves the gap of 10.
constexpr float kSwitchPartX = (kSwitchPartWidth - kRowWidth) / 2, kVolumePartX = (kRowWidth - kVolumePartWidth) / 2;

engine::Slider* VolumeSlider(engine::GameObject* window, const std::string& name, float y, float value) {
  engine::GameObject* area =
      ui::ImageNode(window, name, "panel_dark", ui::kTop, {kVolumePartX, y}, {kVolumePartWidth, kRowHeight});
  // Leaves 30 at each side, enough for half of the 44 wide handle when its centre stands at an end
  // of the track.
  const float trackWidth = kVolumePartWidth - 60;
  engine::GameObject* track = ui::Icon(area, "Track", "bar_bg", ui::kCenter, {0, 0}, {trackWidth, 22});
  engine::GameObject* fill = ui::Fill(track, "Fill");
  ui::AddImage(fill, "bar_fill", engine::Color::Rgb(90, 200, 110), false);
  // The handle moves along the track: the slider's own width is the track's.
  engine::GameObject* rail = ui::Node(area, "Rail", ui::kCenter, {0, 0}, {trackWidth, kRowHeight});
  auto* slider = rail->AddComponent<engine::Slider>();
  ui::AddImage(rail, "white", engine::Color::Clear());  // takes the presses over the whole rail
  engine::GameObject* handle = ui::Icon(rail, "Handle", "circle", {0, 0.5f}, {0, 0}, {44, 44});
  slider->fillRect = fill;
  slider->handleRect = handle;
  // No listener is attached yet, so this first value does not reach Settings.
  slider->SetValue(value);
  return slider;
}

// One of the two sound rows: its switch, and its volume beside it.
struct VolumeRow {
  const char* name;
  const char* label;
  float y;
  // Pointers to members of Settings let one builder serve both rows; BuildVolumeRow applies them
  // to the instance it is given.
  bool Settings::*on;
  void (Settings::*toggle)();
  void (Settings::*setVolume)(float);
  // Where the slider stands until Settings::Start sets the stored volume.
  float volume;
  engine::Ref<engine::Image> Settings::*image;
  engine::Ref<engine::Slider> Settings::*slider;
};

void BuildVolumeRow(engine::GameObject* window, Settings* settings, const VolumeRow& row) {
  engine::Ref<Settings> ref = settings;
  // The member is read anew at each call, so the switch follows later changes; with an empty
  // reference it reads as off.
  engine::Button* button = SwitchRow(
      window, row.name, row.label, row.y, [ref, on = row.on] { return ref && (*ref).*on; }, kSwitchPartWidth,
      kSwitchPartX);
  button->onClick.AddListener(settings, row.toggle);
  // Relies on the child name "Switch" given in SwitchRow; a rename has to be made in both places.
  settings->*row.image = button->gameObject()->Find("Switch")->GetComponent<engine::Image>();
  // The label forms the node's name: "Music" gives "MusicVolumeSlider".
  engine::Slider* slider = VolumeSlider(window, std::string(row.label) + "VolumeSlider", row.y, row.volume);
  slider->onValueChanged = [ref, set = row.setVolume](float v) {
    if (ref) ((*ref).*set)(v);
  };
  // Storing waits for the release, so a drag does not write to the store at every step. Both
  // volumes are written, whichever slider moved.
  slider->onReleased = [ref](float) {
    if (ref) ref->StoreVolumes();
  };
  settings->*row.slider = slider;
}

void BuildVolumeRows(engine::GameObject* window, Settings* settings) {
  BuildVolumeRow(window, settings,
                 {"MusicButton", "Music", kMusicRow, &Settings::musicOn, &Settings::OnClick_Music,
                  &Settings::SetMusicVolume, Settings::kMusicVolume, &Settings::MusicImage, &Settings::MusicSlider});
  BuildVolumeRow(window, settings,
                 {"SoundButton", "Sound", kSoundRow, &Settings::soundOn, &Settings::OnClick_Sound,
                  &Settings::SetSoundVolume, Settings::kSoundVolume, &Settings::SoundImage, &Settings::SoundSlider});
}

// Three buttons, each showing how a large amount would read.
void BuildNotationRow(engine::GameObject* window, Settings* settings) {
  engine::GameObject* row = Row(window, "NotationRow", "Numbers", kNotationRow);
  auto* choice = row->AddComponent<NotationChoice>();
  struct Option {
    const char* name;
    const char* sample;  // 10,700,000
    Notation notation;
  };
  constexpr Option kOptions[] = {{"SuffixesButton", "10.70 M", Notation::Suffixes},
                                 {"ScientificButton", "1.07e7", Notation::Scientific},
                                 {"EngineeringButton", "10.7e6", Notation::Engineering}};
  engine::Ref<Settings> ref = settings;
  // The buttons stand at 266, 384 and 502; a step of 118 with a width of 112 leaves 6 between
  // them.
  float x = 266;
  for (const Option& option : kOptions) {
    engine::Button* button =
        ui::ButtonNode(row, option.name, NotationChoice::kOtherSprite, option.sample, {0, 0.5f}, {x, 0}, {112, 60}, 22);
    // The notation is copied into the callback, since the option it comes from belongs to a local
    // array that is gone by the time of a click.
    button->onClick.AddListener([ref, notation = option.notation] {
      if (ref) ref->OnClick_Notation(notation);
    });
    // The slot follows the notation's value and not the order of kOptions, so the buttons can be
    // reordered without marking the wrong one.
    choice->buttons[static_cast<size_t>(option.notation)] = button->gameObject()->GetComponent<engine::Image>();
    x += 118;
  }
}

}  // namespace

void BuildSettings(SceneRoots& roots) {
  auto* settings = roots.scene.CreateObject("Settings", roots.managers)->AddComponent<Settings>();
  // Settings and SettingsSwitch both set the sprite of the music and sound tracks, so they must
  // share these names; otherwise they would overwrite each other's picture.
  settings->MusinOnSpr = SettingsSwitch::kOnSprite;
  settings->MusicOffSpr = SettingsSwitch::kOffSprite;
  settings->SoundOnSpr = SettingsSwitch::kOnSprite;
  settings->SoundOffSpr = SettingsSwitch::kOffSprite;
  // SoundManager has to exist by now for its source to be found. With no source, Settings skips
  // setting the volume.
  if (auto* sounds = SoundManager::Instance()) settings->SoundAudioSource = sounds->audioSource;
  if (engine::GameObject* music = roots.managers->Find("Music"))
    settings->MusicAudioSource = music->GetComponent<engine::AudioSource>();

  engine::GameObject* panel = ui::Panel(roots.panels, "SettingsPanel",
                                        {SettingsLayout::kWindowWidth, SettingsLayout::kWindowHeight}, "Settings");
  engine::GameObject* window = panel->Find("Window");
  engine::Ref<Settings> ref = settings;
  BuildVolumeRows(window, settings);
  engine::Button* notificationsButton = SwitchRow(window, "NotificationsButton", "Notifications", kNotificationsRow,
                                                  [ref] { return ref && ref->notificationsOn; });
  notificationsButton->onClick.AddListener(settings, &Settings::OnClick_Notification);
  // Shown while reminders are on; the switch beside it says so in the same words as the others.
  settings->NotificationCheckGO = ui::Node(notificationsButton->gameObject(), "NotificationCheckGO");
  // Captures nothing, because the full screen state is kept in engine::Screen and not in a field
  // of Settings.
  SwitchRow(window, "FullScreenButton", "Full screen", kFullScreenRow, [] {
    return engine::Screen::fullScreen;
  })->onClick.AddListener(settings, &Settings::OnClick_FullScreen);
  BuildNotationRow(window, settings);
  // The service entries take the rows below (SettingsLayout::kServiceRowTop), the progress buttons
  // the last one.
  engine::GameObject* progress =
      ui::Node(window, SettingsLayout::kProgressButtons, ui::kTop, {0, kProgressRow}, {kRowWidth, 80});
  auto* grid = progress->AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = {180, 76};
  grid->spacing = {10, 0};
  // Three cells of 180 with two gaps of 10 take 560 of the row's width.
  grid->constraintCount = 3;

  engine::Ref<engine::GameObject> panelRef = panel;
  engine::Button* close = ui::CloseButton(window, {-30, -30}, {70, 70});
  close->onClick.AddListener([panelRef] {
    if (!panelRef) return;
    panelRef->SetActive(false);
    SoundManager::Play(Sounds::ClosePanel);
  });

  // Part of the top bar, so it stays hidden with the bar while the tutorial runs.
  engine::GameObject* topBar = roots.hud->Find("TopBar");
  // Without a top bar the button goes straight under the HUD root.
  engine::Button* open = ui::ButtonNode(topBar ? topBar : roots.hud, "SettingsButton", "button_blue", "Settings",
                                        ui::kBottomRight, {-100, -40}, {170, 64}, 26);
  open->onClick.AddListener([panelRef] {
    if (!panelRef) return;
    panelRef->SetActive(true);
    SoundManager::Play(Sounds::OpenPanel);
  });
  // UIManager must already exist here, or the panel is left out of its list.
  if (auto* ui = UIManager::Instance()) ui->allPanels.push_back(panel);
  // The simplified version shows its settings button only once it is activated.
  if (roots.simple) {
    open->gameObject()->SetActive(false);
    // SimpleVersion receives the button object itself, not the panel, so the window stays closed
    // when the button appears.
    if (auto* simple = Configuration::SimpleVersion::Instance()) simple->settings = open->gameObject();
  }
}

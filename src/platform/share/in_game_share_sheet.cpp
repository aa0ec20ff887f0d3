/*
 * Builds the share panel from widgets on the overlay and reacts to its three buttons. Share stores
 * the request, which Save later copies from, so the source file must still exist when the button
 * is pressed. A successful save records the copy's path and reveals the Open button, which passes
 * that path to the link opener. Only one panel is kept at a time.
 */
#include "platform/share/in_game_share_sheet.h"

#include <chrono>
#include <ctime>
#include <system_error>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "platform/share/picture_sprite.h"
#include "platform/url/link_opener.h"
#include "platform/widgets/widgets.h"

namespace platform {

using engine::Color;
using namespace widgets;

// The stamp has 15 characters and sorts by time. Its resolution is one second, so two saves within
// the same second share a name and the later replaces the earlier.
std::filesystem::path InGameShareSheet::CopyName() {
  const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&t, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  return std::string("idle-armory-") + stamp + ".png";
}

void InGameShareSheet::Share(const ShareRequest& request) {
  // Looked up before anything changes, so a failure here leaves an open panel and its request as
  // they were.
  engine::GameObject* overlay = engine::ActiveScene().Find(kOverlayPath);
  if (!overlay) {
    engine::Log::Error("Nowhere to show the share sheet");
    return;
  }
  // A second request replaces the open panel, and clearing the saved path below keeps Open from
  // showing the previous picture's copy.
  if (root_) engine::Destroy(root_.get());
  request_ = request;
  saved_.clear();
  engine::GameObject* root = Modal(overlay, "ShareSheet", {620, 900});
  engine::GameObject* window = root->Find("Window");
  root_ = root;
  engine::Text* title = Label(Child(window, "Title", {0.5f, 1}, {0, -55}, {560, 60}), "Share", 40, Color::White());
  title->bold = true;
  engine::GameObject* picture = Child(window, "Picture", {0.5f, 1}, {0, -340}, {280, 480});
  Picture(picture, "white", Color::Rgb(200, 204, 214), false);
  // If the file is missing, the grey frame stays empty and the rest of the panel still works.
  if (std::optional<std::string> sprite = PictureSprite(request.file))
    Picture(Child(picture, "Image", {0.5f, 0.5f}, {0, 0}, {270, 470}), *sprite, Color::White(), false);
  Label(Child(window, "Message", {0.5f, 0}, {0, 300}, {560, 110}), request.text, 24, Color::Rgb(225, 230, 240));
  status_ = Label(Child(window, "Status", {0.5f, 0}, {0, 225}, {560, 40}), "", 22, Color::Rgb(120, 220, 120));
  // The button callbacks hold a plain pointer to this sheet, so it must outlive the panel.
  LabelButton(window, "SaveButton", "button_green", "Save to Pictures", {0.5f, 0}, {-140, 140}, {260, 80}, 26,
              [this] { OnClick_Save(); });
  openButton_ = LabelButton(window, "OpenButton", "button_blue", "Open", {0.5f, 0}, {140, 140}, {260, 80}, 26, [this] {
                  OnClick_Open();
                })->gameObject();
  // Hidden until a save succeeds, as there is no copy to open yet.
  openButton_->SetActive(false);
  LabelButton(window, "CloseButton", "button_gray", "Close", {0.5f, 0}, {0, 50}, {260, 70}, 26,
              [this] { OnClick_Close(); });
}

void InGameShareSheet::OnClick_Save() {
  const std::filesystem::path folder = PicturesFolder();
  std::error_code ec;
  // The result is not checked here: if the folder could not be made, the copy below fails and sets
  // the same error code again.
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path copy = folder / CopyName();
  std::filesystem::copy_file(request_.file, copy, std::filesystem::copy_options::overwrite_existing, ec);
  if (ec) {
    engine::Log::Warning("Could not save the picture to " + copy.string() + ": " + ec.message());
    if (status_) status_->text = "Could not save the picture";
    // Returning here keeps the path of an earlier successful save, so Open still shows that copy.
    return;
  }
  saved_ = copy;
  engine::Log::Info("Picture saved to " + copy.string());
  if (status_) status_->text = "Saved to " + copy.string();
  if (openButton_) openButton_->SetActive(true);
}

void InGameShareSheet::OnClick_Open() {
  if (!saved_.empty()) LinkOpener::Current().OpenFile(saved_);
}

void InGameShareSheet::OnClick_Close() {
  if (root_) engine::Destroy(root_.get());
  root_ = {};
}

}  // namespace platform

/*
 * Builds a canvas of its own with two inactive panel templates, and shows a full-screen promotion
 * by copying one of them. Awake sets up the canvas, the sizes and the templates, in that order,
 * because each step reads what the one before it left. A placement with a video path goes to a
 * coroutine that waits until the player is ready; otherwise a picture already in the buffer is
 * shown. currentPanel and currentPlacement are set and cleared together, because a turn of the
 * window needs both to fit or rebuild the panel.
 */
#include "game/crosspromo/quarn_displayer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "game/crosspromo/quarn_logs.h"
#include "game/crosspromo/quarn_manager.h"
#include "game/crosspromo/quarn_orientation.h"
#include "game/crosspromo/quarn_panel_clicks.h"
#include "game/crosspromo/quarn_tools.h"
#include "game/crosspromo/quarn_video_player.h"
#include "game/ui/ui_kit.h"

using engine::GameObject;
using engine::Vec2;
using Level = QuarnLogs::LogLevel;

namespace {

constexpr Vec2 kCenter{0.5f, 0.5f};
constexpr float kCloseSize = 84;
constexpr float kCloseMargin = 24;
// The overlay reaches past the canvas, so a landscape window is dimmed from edge to edge.
constexpr float kOverlayReach = 2400;

// The screen-size scaler matching width and height half and half: one factor from the game canvas
// to the kit's 768 x 1024 units.
float ScalerFactor() {
  // The root of the area ratio is the geometric mean of the width and height factors. A canvas of
  // 1536 x 2048 would give 2, and so would one of 768 x 4096.
  return std::sqrt(engine::RectTransform::kCanvasWidth * engine::RectTransform::kCanvasHeight /
                   (QuarnDisplayer::kReferenceWidth * QuarnDisplayer::kReferenceHeight));
}

std::string Number(float v) {
  char text[32];
  // Four significant digits keep rounding noise out of the log: 1365.33 is written as 1365.
  std::snprintf(text, sizeof text, "%.4g", v);
  return text;
}

GameObject* Child(GameObject* parent, const char* name) {
  GameObject* o = parent->scene()->CreateObject(name, parent);
  o->transform().SetAnchor(kCenter);
  return o;
}

}  // namespace

void QuarnDisplayer::Awake() {
  MakeCanvas();
  const float s = ScalerFactor();
  // Both sides are divided by the same s, so in kit units the canvas has the area of 768 x 1024
  // whatever its shape. The short side goes to x however the canvas lies.
  screenSize = {std::min(engine::RectTransform::kCanvasWidth, engine::RectTransform::kCanvasHeight) / s,
                std::max(engine::RectTransform::kCanvasWidth, engine::RectTransform::kCanvasHeight) / s};
  // The sides multiply to 768 x 1024 after the division above, so this ratio comes out as 1, up to
  // rounding.
  canvasScalerRatio = std::sqrt(kReferenceWidth / screenSize.x * (kReferenceHeight / screenSize.y));
  QuarnLogs::Log("CanvasScaler ratio is " + Number(canvasScalerRatio), Level::ALL_EVENTS);
  ComputeRealCanvasSize();
  MakeTemplates();
  QuarnLogs::Log(std::string("Quarndisplayer is ready ") + (panelFullscreen ? "True" : "False"), Level::ALL_EVENTS);
}

void QuarnDisplayer::OnDestroy() {
  // The canvas is kept across scene loads, so it has to be destroyed here. The sprites sit in the
  // PixelImages table, outside this object, and need their own removal.
  if (GameObject* c = canvas.get()) engine::Destroy(c);
  for (const auto& [name, sprite] : buffer) engine::PixelImages::Remove(sprite);
  buffer.clear();
}

void QuarnDisplayer::MakeCanvas() {
  GameObject* root = gameObject()->scene()->CreateObject("QuarnCanvas");
  engine::DontDestroyOnLoad(root);
  const float s = ScalerFactor();
  engine::RectTransform& t = root->transform();
  t.SetAnchor(kCenter);
  // Size and scale cancel out: the root covers the game canvas, while its children are laid out in
  // kit units.
  t.sizeDelta = {engine::RectTransform::kCanvasWidth / s, engine::RectTransform::kCanvasHeight / s};
  t.localScale = {s, s};
  auto* watcher = root->AddComponent<QuarnOrientation>();
  watcher->displayer = this;
  watcher->current = QuarnOrientation::FromScreen();
  canvas = root;
}

void QuarnDisplayer::MakeTemplates() {
  GameObject* holder = Child(canvas.get(), "Templates");
  // The inactive holder keeps the templates from showing; NewPanel puts its copies directly under
  // the canvas, outside the holder.
  holder->SetActive(false);
  for (bool video : {false, true}) {
    GameObject* panel = Child(holder, video ? "PanelFullscreenVideo" : "PanelFullscreen");
    panel->transform().Stretch();
    panel->transform().sizeDelta = {kOverlayReach, kOverlayReach};
    auto* clicks = panel->AddComponent<QuarnPanelClicks>();
    auto* overlay = panel->AddComponent<engine::Image>();
    overlay->color = engine::Color{0.02f, 0.02f, 0.05f, 0.82f};
    // The overlay closes; only the picture leads to the store.
    panel->AddComponent<engine::Button>()->onClick.AddListener(clicks, &QuarnPanelClicks::OnVoidClick);

    // The picture has to stay the first child, because the code that shows, turns and closes a
    // panel finds it with GetChild(0).
    GameObject* picture = Child(panel, "Picture");
    auto* image = picture->AddComponent<engine::Image>();
    image->color = engine::Color{1, 1, 1, 0};  // nothing shows until the media is set
    picture->AddComponent<engine::Button>()->onClick.AddListener(clicks, &QuarnPanelClicks::OnAdClick);
    if (video) picture->AddComponent<QuarnVideoPlayer>();

    GameObject* close = Child(panel, "CloseButton");
    engine::RectTransform& ct = close->transform();
    ct.SetAnchor({1, 1});
    ct.pivot = {1, 1};
    ct.sizeDelta = {kCloseSize, kCloseSize};
    // Half of the overlay's 2400 extra units, 1200, lies beyond each edge, so -24 - 1200 = -1224
    // brings the button back to 24 units inside the canvas corner.
    ct.anchoredPosition = {-kCloseMargin - kOverlayReach / 2, -kCloseMargin - kOverlayReach / 2};
    close->AddComponent<engine::Image>()->sprite = "icon_close";
    ui::MarkAsClose(close->AddComponent<engine::Button>())->onClick.AddListener(clicks, &QuarnPanelClicks::OnVoidClick);
    (video ? panelFullscreenVideo : panelFullscreen) = panel;
  }
}

void QuarnDisplayer::ComputeRealCanvasSize() {
  const bool landscape = QuarnTools::IsLandscape();
  // The sides follow the window: with a short side of 768, a long side of 1024 and a ratio of 1,
  // portrait gives 768 x 1024 and landscape 1024 x 768.
  RealCanvasWidth = canvasScalerRatio * (landscape ? screenSize.y : screenSize.x);
  RealCanvasHeight = canvasScalerRatio * (landscape ? screenSize.x : screenSize.y);
  QuarnLogs::Log(std::string("Real canvas size (landscape ") + (landscape ? "True" : "False") + ") is " +
                     Number(RealCanvasWidth) + "x" + Number(RealCanvasHeight),
                 Level::ALL_EVENTS);
}

Vec2 QuarnDisplayer::FitInside(float width, float height) const {
  // A missing size gives an empty picture instead of a division by zero.
  if (width <= 0 || height <= 0) return {0, 0};
  // The smaller factor wins, so neither side sticks out and the proportions stay. In a real canvas
  // of 768 x 1024, a 1080 x 1920 picture gets min(0.711, 0.533) and becomes 576 x 1024.
  float factor = std::min(RealCanvasWidth / width, RealCanvasHeight / height);
  // The window keeps the game's portrait canvas when it turns wide, so a landscape fit could reach
  // past what is drawn: the kit's canvas bounds it too.
  if (const GameObject* c = canvas.get()) {
    // With a drawn canvas of 768 x 1024 and a real one of 1024 x 768, a 1920 x 1080 picture would
    // fit at 0.533 and be 1024 wide. The drawn width lowers the factor to 0.4, which gives 768 x
    // 432.
    const Vec2 drawn = c->transform().sizeDelta;
    if (drawn.x > 0 && drawn.y > 0) factor = std::min({factor, drawn.x / width, drawn.y / height});
  }
  return {width * factor, height * factor};
}

void QuarnDisplayer::FitPicture(GameObject* picture, float width, float height) const {
  engine::RectTransform& t = picture->transform();
  t.SetAnchor(kCenter);
  t.anchoredPosition = {0, 0};
  t.sizeDelta = FitInside(width, height);
}

void QuarnDisplayer::StoreImage(const std::string& localName, engine::PixelImage image) {
  if (buffer.contains(localName)) return;
  const std::string sprite = engine::PixelImages::SpriteName("quarn-" + localName);
  engine::PixelImages::Set(sprite, std::move(image));
  buffer[localName] = sprite;
}

GameObject* QuarnDisplayer::NewPanel(const GameObject& from, const QuarnPlacementPtr& placement) {
  // Closing the old panel also clears currentPanel and currentPlacement; the caller sets them
  // again when the new panel is ready to be seen.
  if (GameObject* old = currentPanel.get()) ClosePanel(old);
  GameObject* panel = engine::Instantiate(from, canvas.get());
  panel->transform().anchoredPosition = {0, 0};
  auto* clicks = panel->GetComponent<QuarnPanelClicks>();
  // The templates serve many placements, so the displayer and the placement are set on each copy.
  clicks->displayer = this;
  clicks->placement = placement;
  return panel;
}

void QuarnDisplayer::Show(const QuarnPlacementPtr& placement, std::function<void()> shown) {
  using Type = QuarnPlacement::QuarnPlacementType;
  if (!placement) return;
  if (placement->type == Type::APP_PAGE || placement->type == Type::EMBED) {
    QuarnLogs::Log((placement->type == Type::APP_PAGE ? "Show app_page " : "Show embed ") + placement->name,
                   Level::FEW_EVENTS);
    placement->seen = true;
    return;
  }
  if (!placement->videoPath.empty())
    StartCoroutine(ShowVideo(placement, std::move(shown)));
  else
    ShowImage(placement, std::move(shown));
}

void QuarnDisplayer::ShowImage(const QuarnPlacementPtr& placement, std::function<void()> shown) {
  QuarnLogs::Log("Show fullscreen interstitial " + placement->name + ", ID " + std::to_string(placement->ID),
                 Level::FEW_EVENTS);
  // The landscape picture is taken when the window is wide and the placement has a landscape
  // address. Otherwise the portrait one is used, with the landscape one as the fallback when there
  // is no portrait path.
  const bool landscape = QuarnTools::IsLandscape() && !placement->landscapeURL.empty();
  const std::string& key =
      landscape || placement->portraitPath.empty() ? placement->landscapePath : placement->portraitPath;
  auto it = buffer.find(key);
  const engine::PixelImages::Entry* entry = it == buffer.end() ? nullptr : engine::PixelImages::Find(it->second);
  // This test comes before NewPanel, so without a picture nothing is closed, the placement is not
  // marked as seen and `shown` does not run.
  if (!entry) {
    QuarnLogs::LogError("No picture is loaded for placement " + placement->name + ", ID " +
                        std::to_string(placement->ID));
    return;
  }
  GameObject* panel = NewPanel(*panelFullscreen, placement);
  currentPanel = panel;
  currentPlacement = placement;
  GameObject* picture = panel->GetChild(0);
  auto* image = picture->GetComponent<engine::Image>();
  image->sprite = it->second;
  image->color = engine::Color::White();
  FitPicture(picture, static_cast<float>(entry->image->width), static_cast<float>(entry->image->height));
  placement->seen = true;
  if (shown) shown();
}

// The placement is taken by value, because the coroutine goes on over later frames and a reference
// might outlive what it points to. The panel and player are held as Refs and tested after the
// wait, since the panel can be closed meanwhile.
engine::Routine QuarnDisplayer::ShowVideo(QuarnPlacementPtr placement, std::function<void()> shown) {
  QuarnLogs::Log("Show fullscreen video " + placement->name + ", ID " + std::to_string(placement->ID),
                 Level::FEW_EVENTS);
  engine::Ref<GameObject> panel = NewPanel(*panelFullscreenVideo, placement);
  GameObject* picture = panel->GetChild(0);
  engine::Ref<QuarnVideoPlayer> player = picture->GetComponent<QuarnVideoPlayer>();
  // One audio source on the displayer's own object serves the videos: the first adds it if there
  // is none, and later ones find it.
  engine::AudioSource* audio = gameObject()->GetComponent<engine::AudioSource>();
  if (!audio) audio = gameObject()->AddComponent<engine::AudioSource>();
  player->audioOutput = audio;
  player->url = placement->videoPath;
  player->drawFrames = drawVideoFrames;
  player->Prepare();
  while (player && !player->isPrepared() && !player->failed()) co_await engine::NextFrame();
  if (!player) co_return;  // closed while it was being prepared
  if (player->failed()) {
    QuarnLogs::LogError("Video of placement " + placement->name + " cannot be played (" + player->error() +
                        "); its panel closes");
    ClosePanel(panel.get());
    co_return;
  }
  // The fit waits for the prepared player, which gives the width and height. It reads the canvas
  // size of this moment, so a turn during the preparation is already counted in.
  FitPicture(panel->GetChild(0), static_cast<float>(player->width()), static_cast<float>(player->height()));
  player->Play();
  auto* image = panel->GetChild(0)->GetComponent<engine::Image>();
  image->sprite = player->texture();
  image->color = engine::Color::White();
  // The panel becomes the current one only now; until then OnOrientationChanged leaves it alone.
  currentPanel = panel.get();
  currentPlacement = placement;
  StartCoroutine(WatchVideoEnd(panel, player));
  placement->seen = true;
  if (shown) shown();
}

engine::Routine QuarnDisplayer::WatchVideoEnd(engine::Ref<GameObject> panel, engine::Ref<QuarnVideoPlayer> player) {
  // With 250 frames the wait ends at frame 249. A frame count of 0 gives no last frame to compare
  // with, so then only the end, a failure or the closing of the panel stops it.
  while (player && !player->failed() && !player->finished() &&
         (player->frameCount() == 0 || player->frame() != player->frameCount() - 1))
    co_await engine::NextFrame();
  if (!panel || !player) co_return;  // closed by a click
  if (player->failed()) {
    QuarnLogs::LogError("Video stopped (" + player->error() + "); its panel closes");
    ClosePanel(panel.get());
    co_return;
  }
  // The state is cleared only while it still names this panel, so that of another panel is left as
  // it is.
  if (currentPanel.get() == panel.get()) {
    currentPanel = nullptr;
    currentPlacement = nullptr;
  }
  QuarnLogs::Log("Video ended", Level::ALL_EVENTS);
  engine::Destroy(panel.get());
}

void QuarnDisplayer::OnOrientationChanged() {
  // The size is computed even when no panel is up, because the next FitInside reads it.
  ComputeRealCanvasSize();
  GameObject* panel = currentPanel.get();
  if (!panel || !currentPlacement) return;
  GameObject* picture = panel->GetChild(0);
  // A video is only fitted again, so it plays on in the same panel. A picture is shown anew, since
  // the placement may have another one for the new orientation.
  if (auto* player = picture->GetComponent<QuarnVideoPlayer>()) {
    FitPicture(picture, static_cast<float>(player->width()), static_cast<float>(player->height()));
    return;
  }
  // This copy is needed because ClosePanel clears currentPlacement before ShowImage uses it. The
  // null callback keeps a turn from being reported as a new show.
  QuarnPlacementPtr placement = currentPlacement;
  ClosePanel(panel);
  ShowImage(placement, nullptr);
}

void QuarnDisplayer::AdClicked(const QuarnPlacementPtr& placement) {
  QuarnLogs::Log("Click on Ad", Level::SOME_EVENTS);
  // The panel is not closed here: the manager decides what follows a click. Without a manager the
  // click is only logged.
  if (QuarnManager* m = manager.get()) m->HandleFullscreenClick(placement);
}

void QuarnDisplayer::VoidClicked(const QuarnPlacementPtr& placement) {
  QuarnLogs::Log("Click on Close/Overlay", Level::SOME_EVENTS);
  if (QuarnManager* m = manager.get()) m->NotifyClosed(placement);
}

void QuarnDisplayer::ClosePanel(GameObject* panel) {
  if (!panel) return;
  // The panel may not be the current one, as with a video that failed while being prepared; the
  // state of the current panel must then stay.
  if (currentPanel.get() == panel) {
    currentPanel = nullptr;
    currentPlacement = nullptr;
  }
  if (auto* player = panel->GetChild(0)->GetComponent<QuarnVideoPlayer>()) player->Stop();
  engine::Destroy(panel);
}

/*
 * Opens the window, runs one game session in it and prints a summary line at the end. Each turn of
 * the loop handles the waiting events, advances the session by the pacer's delta, presents the
 * scene and sleeps until the next frame is due. While paused, the loop instead waits for events
 * and presents the scene again. Events change the paused and done flags, which the loop reads to
 * choose its next step.
 */
#include "desktop/window_runner.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <utility>

#include "desktop/frame_pacer.h"
#include "desktop/game_window.h"
#include "desktop/input_router.h"
#include "desktop/screenshot.h"
#include "desktop/sdl_audio_backend.h"
#include "desktop/sdl_clipboard.h"
#include "engine/application.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/screen_capture.h"
#include "engine/ui/ui_dump.h"
#include "game/scene/game_session.h"
#include "game/scene/game_summary.h"
#include "game/ui/device_profile.h"

namespace desktop {

namespace {

using SteadyClock = std::chrono::steady_clock;

// Also bounds how late a time limit is noticed during a pause: up to a quarter of a second when no
// event arrives.
constexpr Uint32 kPausedWaitMs = 250;  // a paused window only wakes for events and redraws

double Since(SteadyClock::time_point start) {
  return std::chrono::duration<double>(SteadyClock::now() - start).count();
}

// One window playing one session.
class WindowLoop {
 public:
  // `audio` may be null (no device); it lives as long as the session's engine.
  WindowLoop(GameWindow& window, GameSession& session, SdlAudioBackend* audio, const WindowConfig& config)
      : window_(window), session_(session), audio_(audio), config_(config), start_(SteadyClock::now()) {}

  void Run() {
    // The reader captures this loop and the clipboard is its member, so both registrations are
    // undone at the end of Run, before the loop is destroyed.
    engine::ScreenCapture::SetReader(
        [this](const std::filesystem::path& file) { return window_.Capture(session_.scene(), Since(start_), file); });
    platform::Clipboard::Use(&clipboard_);
    while (!done_) {
      if (paused_) {
        WaitWhilePaused();
        continue;
      }
      PollEvents();
      // Checked before the frame, so closing the window does not advance the session once more.
      if (done_ || TimeIsUp()) break;
      KeepScreenAwake();
      const double delta = pacer_.BeginFrame();
      session_.Frame(delta);
      // A quit requested by the game during its frame leaves before that frame is presented.
      if (engine::Application::quitRequested) break;
      FollowFullScreen();
      window_.Present(session_.scene(), Since(start_));
      pacer_.SleepUntilNextFrame(engine::Application::targetFrameRate);
    }
    engine::ScreenCapture::SetReader(nullptr);
    platform::Clipboard::Use(nullptr);
  }

 private:
  // The game asks the device not to sleep while it runs; SDL holds the screen saver off for that.
  void KeepScreenAwake() {
    // SDL is called only when the wish changes; screenSaverOff_ remembers what it was last told.
    if (engine::Screen::neverSleep == screenSaverOff_) return;
    screenSaverOff_ = engine::Screen::neverSleep;
    if (screenSaverOff_)
      SDL_DisableScreenSaver();
    else
      SDL_EnableScreenSaver();
  }

  // The game's full-screen choice, read at start from its settings and changed by F11 or its switch.
  void FollowFullScreen() {
    // Runs after the session's frame, so a switch made in it reaches the window before the same
    // frame is presented.
    if (engine::Screen::fullScreen == fullScreenShown_) return;
    fullScreenShown_ = engine::Screen::fullScreen;
    window_.SetFullScreen(fullScreenShown_);
  }

  // Without a configured limit this is false and the loop runs until something else ends it.
  bool TimeIsUp() const { return config_.seconds && Since(start_) >= *config_.seconds; }

  void PollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
  }

  void WaitWhilePaused() {
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, kPausedWaitMs)) {
      // One event ended the wait; the rest of the queue is emptied before the single redraw below.
      Handle(e);
      while (SDL_PollEvent(&e)) Handle(e);
    }
    if (TimeIsUp()) done_ = true;
    // Keeps the window's picture up to date, for example after it was resized or uncovered during
    // the pause.
    if (!done_) window_.Present(session_.scene(), Since(start_));
  }

  // Window and application events and the screenshot key are dealt with here, paused or not; what
  // is left goes to the input router only while the game runs.
  void Handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
        done_ = true;
        return;
      case SDL_APP_WILLENTERBACKGROUND:
        SetPaused(true);
        return;
      case SDL_APP_DIDENTERFOREGROUND:
        SetPaused(false);
        return;
      case SDL_WINDOWEVENT:
        HandleWindowEvent(e.window.event);
        return;
      case SDL_KEYDOWN:
        // A repeated F12 is no new screenshot and falls through to the router, which ignores
        // repeats.
        if (e.key.keysym.sym == SDLK_F12 && !e.key.repeat) {
          TakeScreenshot();
          return;
        }
        break;
      default:
        break;
    }
    if (!paused_) input_.Handle(e, window_.Mapping(), session_.events(), session_.scene());
  }

  void HandleWindowEvent(Uint8 event) {
    switch (event) {
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        NoteScreenSize();
        window_.Expose();
        break;
      // Not hidden and shown: X11 sends both while it maps a new window, before the first frame.
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_FOCUS_LOST:
        SetPaused(true);
        break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        // Focus can come back while the window is still minimised, and the game then stays paused.
        if (!window_.minimized()) SetPaused(false);
        break;
      case SDL_WINDOWEVENT_CLOSE:
        done_ = true;
        break;
      case SDL_WINDOWEVENT_EXPOSED:
        window_.Expose();
        break;
      default:
        break;
    }
  }

  // The window is the device's screen turned: a window wider than high is the device in landscape.
  void NoteScreenSize() {
    const ScreenMapping m = window_.Mapping();
    const bool landscape = m.drawableWidth > m.drawableHeight;
    // Only the orientation is followed, not the size: a 1600 x 900 drawable turns a 720 x 1280
    // screen into 1280 x 720. A square drawable counts as portrait.
    if (landscape != (engine::Screen::width > engine::Screen::height))
      std::swap(engine::Screen::width, engine::Screen::height);
  }

  // Minimising and losing focus can both arrive for one pause, so a repeated state is ignored.
  // Engine, sound and input change together here.
  void SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    session_.engine().Pause(paused);
    if (audio_) audio_->SetPaused(paused);
    // Events are not routed during a pause, so a release could be missed and leave the button or a
    // finger held.
    input_.Reset();
    // No frame was paced during the pause, so the pacer starts afresh before its next BeginFrame.
    if (!paused) pacer_.Restart();
  }

  void TakeScreenshot() {
    const std::filesystem::path file = ScreenshotFileName();
    if (window_.Capture(session_.scene(), Since(start_), file)) engine::Log::Info("Screenshot saved: " + file.string());
  }

  GameWindow& window_;
  GameSession& session_;
  SdlAudioBackend* audio_;
  // Held by reference, as are the window and the session, so all three must outlive the loop.
  const WindowConfig& config_;
  const SteadyClock::time_point start_;
  FramePacer pacer_;
  InputRouter input_;
  SdlClipboard clipboard_;
  bool paused_ = false;
  bool done_ = false;
  // Must match SDL's real state at the start, or KeepScreenAwake would skip the first call it
  // needs.
  bool screenSaverOff_ = true;  // SDL's default
  bool fullScreenShown_ = false;
};

}  // namespace

// Returns 1 when no window could be opened, otherwise 0, even if the UI dump could not be written.
int RunWindow(const WindowConfig& config) {
  const auto wallStart = std::chrono::steady_clock::now();
  std::string error;
  {
    // The canvas height is fixed and the device profile sets the width, which the window needs
    // before it opens.
    const engine::Vec2 canvas{DeviceProfileFor(config.session.options).canvasWidth,
                              engine::RectTransform::kCanvasHeight};
    std::unique_ptr<GameWindow> window = GameWindow::Open(canvas, &error);
    if (!window) {
      std::fprintf(stderr, "idle-armory: %s\nidle-armory: to play without a window, run with --headless\n",
                   error.c_str());
      SDL_Quit();
      return 1;
    }
    GameSession session(config.session);
    std::unique_ptr<SdlAudioBackend> audio = SdlAudioBackend::Open();
    // The engine takes ownership on the next line, so the plain pointer is kept for the loop to
    // pause the sound; it is null without a device.
    SdlAudioBackend* audioOut = audio.get();
    session.engine().SetAudio(std::move(audio));
    // The loop is a temporary and is gone before the session is closed.
    WindowLoop(*window, session, audioOut, config).Run();
    session.Close();
    if (!config.dumpUi.empty() && !engine::WriteFileAtomic(config.dumpUi, engine::DumpUi(session.scene())))
      engine::Log::Error("Could not write the UI dump to " + config.dumpUi);
    GameSummary summary = Summarize(session);
    // Wall time counts from before the window opened, so it includes the start-up and closing of
    // the session.
    summary.wallMs = static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - wallStart).count());
    std::printf("%s\n", ToJsonLine(summary).c_str());
    std::fflush(stdout);
  }
  // The block above has ended, so the session with its audio and then the window are destroyed
  // before SDL shuts down.
  SDL_Quit();
  return 0;
}

}  // namespace desktop

/*
 * Owns the running scene with its scheduler, tweens, events and audio, and advances them one frame
 * per Step. Constructing an Engine makes it the current one, through which the free functions at
 * the end reach the scene, so a scene must be loaded before they are used. A scene change asked
 * for during a frame waits until that frame's end.
 */
#include "engine/engine.h"

#include "engine/application.h"
#include "engine/log.h"
#include "engine/store/prefs.h"
#include "engine/time.h"
#include "engine/web.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
}

Engine::Engine() : audio_(std::make_unique<SilentAudioBackend>()) {
  g_current = this;
  Time::Reset();
  Application::quitRequested = false;
}

Engine::~Engine() {
  // Objects first: their destruction may still reach the engine.
  scene_.reset();
  tweens_.Clear();
  // An Engine constructed later may have taken the slot, and it must stay current.
  if (g_current == this) g_current = nullptr;
}

Engine& Engine::Current() { return *g_current; }
bool Engine::HasCurrent() { return g_current != nullptr; }

void Engine::SetAudio(std::unique_ptr<AudioBackend> backend) {
  audio_ = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
}

void Engine::RegisterScene(std::string name, SceneBuilder builder) { builders_[std::move(name)] = std::move(builder); }

void Engine::LoadScene(const std::string& name) {
  // Keeps DoLoad from calling an empty builder, which builders_[name] would create for an unknown
  // name.
  if (!builders_.count(name)) {
    Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered");
    return;
  }
  if (!scene_)
    DoLoad(name);
  else
    pendingLoad_ = name;
}

void Engine::DoLoad(const std::string& name) {
  std::vector<std::unique_ptr<GameObject>> persistent;
  if (scene_) {
    // Taken out first so that they outlive the old scene, then adopted before Awaken runs.
    persistent = scene_->TakePersistent();
    scene_->FlushDestroyed(true);
    scene_.reset();
  }
  scene_ = std::make_unique<Scene>(name);
  Time::ResetForScene();
  builders_[name](*scene_);
  scene_->Adopt(std::move(persistent));
  scene_->Awaken();
}

void Engine::Step(double realDelta) {
  if (!scene_ || quit_) return;
  Time::BeginFrame(realDelta);
  Web::Poll();
  scene_->RunStarts();
  scene_->RunUpdates();
  scene_->RunLateUpdates();
  scheduler_.RunDueInvokes();
  scheduler_.RunRoutines();
  tweens_.Update(Time::deltaTime(), Time::unscaledDeltaTime());
  scheduler_.RunEndOfFrameRoutines();
  scene_->FlushDestroyed();
  if (!pendingLoad_.empty()) {
    // Moved out and cleared before loading, so a LoadScene call made while the new scene awakens
    // stays pending for the next frame.
    std::string name = std::move(pendingLoad_);
    pendingLoad_.clear();
    DoLoad(name);
  }
  Prefs::CommitIfDirty();
  if (onFrameEnd) onFrameEnd();
}

void Engine::Pause(bool paused) {
  // A repeated call with the same value is dropped, so each change is broadcast once.
  if (!scene_ || paused_ == paused) return;
  paused_ = paused;
  if (paused) events_.CancelAll();
  scene_->BroadcastPause(paused);
  Prefs::Save();
}

void Engine::Quit() {
  if (!scene_ || quit_) return;
  quit_ = true;
  scene_->BroadcastQuit();
  Prefs::Save();
}

Scene& ActiveScene() { return Engine::Current().scene(); }
void Destroy(GameObject* object, float delay) { ActiveScene().Destroy(object, delay); }
void Destroy(Component* component, float delay) { ActiveScene().Destroy(component, delay); }
GameObject* Instantiate(const GameObject& original, GameObject* parent) {
  return ActiveScene().Instantiate(original, parent);
}
void DontDestroyOnLoad(GameObject* object) { ActiveScene().MarkPersistent(object); }

}  // namespace engine

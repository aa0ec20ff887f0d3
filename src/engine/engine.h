#pragma once
// Runs frames of the current scene in the fixed order: input (delivered before Step) -> Update ->
// LateUpdate -> due delayed calls -> routines -> tweens -> end of frame (end-of-frame waits, layout,
// deferred destruction, scene load, preference commit).
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/audio.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "engine/tween.h"
#include "engine/ui/event_system.h"

namespace engine {

class Engine {
 public:
  using SceneBuilder = std::function<void(Scene&)>;

  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();

  void RegisterScene(std::string name, SceneBuilder builder);
  // Loads at once when no scene is running, otherwise at the end of the current frame.
  void LoadScene(const std::string& name);
  Scene& scene() { return *scene_; }
  bool hasScene() const { return scene_ != nullptr; }

  void Step(double realDelta);
  void Pause(bool paused);
  void Quit();
  bool paused() const { return paused_; }

  Scheduler& scheduler() { return scheduler_; }
  TweenRunner& tweens() { return tweens_; }
  EventSystem& eventSystem() { return events_; }
  AudioBackend& audio() { return *audio_; }
  void SetAudio(std::unique_ptr<AudioBackend> backend);

  // Called once per frame after everything else; the front end draws here.
  std::function<void()> onFrameEnd;

 private:
  void DoLoad(const std::string& name);

  std::map<std::string, SceneBuilder, std::less<>> builders_;
  std::unique_ptr<Scene> scene_;
  std::string pendingLoad_;
  Scheduler scheduler_;
  TweenRunner tweens_;
  EventSystem events_;
  std::unique_ptr<AudioBackend> audio_;
  bool paused_ = false;
  bool quit_ = false;
};

// Short forms for game code.
Scene& ActiveScene();
void Destroy(GameObject* object, float delay = 0);
void Destroy(Component* component, float delay = 0);
GameObject* Instantiate(const GameObject& original, GameObject* parent);
void DontDestroyOnLoad(GameObject* object);

class SceneManager {
 public:
  static void LoadScene(const std::string& name) { Engine::Current().LoadScene(name); }
  static const std::string& ActiveSceneName() { return Engine::Current().scene().name(); }
};

}  // namespace engine

#pragma once
// The one writer of the game's time scale and of the music's pitch. Every pause and every speed-up
// holds its reason while it runs: time stands still while any pause holds, else runs at the largest
// factor held (1 with none), and the music plays fast while any reason that asks for it holds. So
// the end of one effect leaves the speed of another that still runs.
// Lives once per process, like the ad layer, whose first-launch pause may outlast a scene load; a
// reason whose owner is gone with its scene ends with it.
#include <cstdint>
#include <map>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/singleton_behaviour.h"

enum class SpeedReason : int32_t {
  FirstLaunch,    // a first launch waits for the ad service
  ConsentNotice,  // the privacy notice from the settings
  SpeedBoost,     // the speed box's reward
  SpeedRound,     // the speed round booster
  DiscoBomb,
  Pinata,
  FasterDrop,  // the faster weapon drop: the music only
};

struct SpeedEffect {
  float timeScale = 1;  // 0 stops the game
  bool fastMusic = false;
};

class GameSpeed : public engine::SingletonBehaviour<GameSpeed> {
 public:
  static constexpr float kFastMusicPitch = 1.5f;

  // The scene's music; each scene sets its own.
  engine::Ref<engine::AudioSource> music;

  void Awake() override;   // stays across scene loads
  void Update() override;  // drops the reasons whose owners are gone

  // `owner` is the component that holds the reason; holding it again replaces its effect.
  void Hold(SpeedReason why, engine::Behaviour* owner, SpeedEffect effect);
  void Release(SpeedReason why);
  bool Holds(SpeedReason why) const { return holds_.count(why) > 0; }
  float TimeScale() const;
  float MusicPitch() const;

 private:
  struct Holding {
    engine::Ref<engine::Behaviour> owner;
    SpeedEffect effect;
  };
  void Apply(bool started);

  std::map<SpeedReason, Holding> holds_;
  float written_ = 1;  // the scale last given to the engine
};

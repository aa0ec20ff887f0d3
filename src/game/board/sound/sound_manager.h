#pragma once
// Every short sound effect of the game plays through here, once, on the effects source.
#include <string>
#include <string_view>

#include "engine/audio.h"
#include "engine/singleton_behaviour.h"
#include "game/board/sound/sounds.h"

class SoundManager : public engine::SingletonBehaviour<SoundManager> {
 public:
  // One clip per effect, named like the effect; an empty clip plays nothing.
#define IA_SOUND_CLIP_FIELD(name) std::string name;
  IA_SOUNDS(IA_SOUND_CLIP_FIELD)
#undef IA_SOUND_CLIP_FIELD
  std::string MintLoading;
  engine::Ref<engine::AudioSource> audioSource;

  void Start() override;

  // Plays through the scene's manager; a scene built without one stays silent.
  static void Play(Sounds s);

  // Overlaps whatever is playing. CoinProduce and numbers outside the enumeration play nothing.
  void PlaySound(Sounds s);
  // The effect's name, letter case ignored; a name that is no effect is logged and plays nothing.
  void PlaySound(std::string_view sound);
  void StartPlayMintLoading();
  void StopPlayMintLoading();

 private:
  const std::string* ClipOf(Sounds s) const;
};

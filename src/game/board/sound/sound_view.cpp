/*
 * Creates the effects player with its clip names and a separate looping source for the music.
 */
#include "game/board/sound/sound_view.h"

#include "engine/audio.h"
#include "game/board/sound/sound_manager.h"
#include "game/board/state/game_speed.h"

void BuildSound(SceneRoots& roots) {
  engine::GameObject* object = roots.scene.CreateObject("SoundManager", roots.managers);
  auto* source = object->AddComponent<engine::AudioSource>();
  auto* sounds = object->AddComponent<SoundManager>();
  // Each clip is named after its effect, as the sound synthesiser knows them.
#define IA_SOUND_CLIP_NAME(name) sounds->name = #name;
  // Expands to one assignment per effect, such as sounds->Clicker = "Clicker". MintLoading is not
  // in that list and is set by hand.
  IA_SOUNDS(IA_SOUND_CLIP_NAME)
#undef IA_SOUND_CLIP_NAME
  sounds->MintLoading = "MintLoading";
  sounds->audioSource = source;

  auto* music = roots.scene.CreateObject("Music", roots.managers)->AddComponent<engine::AudioSource>();
  music->clip = "music";
  music->loop = true;
  music->volume = 0.6f;
  music->playOnAwake = true;
  // GameSpeed changes the pitch of this source alone, so effects keep theirs.
  if (auto* speed = GameSpeed::Instance()) speed->music = music;
}

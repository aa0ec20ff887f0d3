/*
 * Reads and sets the pitch of the scene's music, looking the audio source up on each call so that
 * no pointer is kept across scenes.
 */
#include "game/boosters/timed_boosts/music_pitch.h"

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/game_object.h"

namespace {

engine::AudioSource* Music() {
  engine::GameObject* music = engine::ActiveScene().Find("Managers/Music");
  return music ? music->GetComponent<engine::AudioSource>() : nullptr;
}

}  // namespace

void SetMusicPitch(float pitch) {
  if (engine::AudioSource* music = Music()) music->pitch = pitch;
}

float MusicPitch() {
  const engine::AudioSource* music = Music();
  return music ? music->pitch : 1;
}

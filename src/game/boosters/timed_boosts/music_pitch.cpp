/*
 * Reads the music's current pitch, or 1 without a speed holder or music.
 */
#include "game/boosters/timed_boosts/music_pitch.h"

#include "game/board/state/game_speed.h"

float MusicPitch() {
  const GameSpeed* speed = GameSpeed::Existing();
  return speed && speed->music ? speed->music->pitch : 1;
}

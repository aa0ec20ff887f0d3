#pragma once
// The pitch of the scene's music, which the fast effects raise while they run.

inline constexpr float kFastMusicPitch = 1.5f;

void SetMusicPitch(float pitch);
float MusicPitch();

#pragma once
// The pitch the scene's music plays at; the game's speed holder sets it.

float MusicPitch();

#pragma once
// GameSounds: the game's sound effects, one call per moment (a volley fired, a hit, a cube hopping
// into the box, a gate, a coin, a paving step, level complete or failed). They sound through the
// run's mixer, which only a window's run has, while the music switch ("MusicEnable") is on; each
// sound has a gap within which it is not started again, so a volley every frame stays one voice.
// Nothing here draws on the game's random numbers.

enum class GameSound { Shot, Hit, CubeInBox, Gate, Coin, Paving, LevelComplete, LevelFailed };

class GameSounds {
public:
  static void Play(GameSound sound);
};

#pragma once
// ScreenShot: P freezes the game and captures the screen into a folder per screen size; O unfreezes.

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Random.h"

class ScreenShot : public engine::MonoBehaviour {
public:
  // The folder for captures of the current screen size.
  static std::string Folder();

protected:
  void Awake() override;
  void Update() override;

private:
  void Capture();
  // A random identifier in the usual 8-4-4-4-12 hexadecimal form.
  std::string NewIdentifier();

  // Its own source, so captures do not shift the game's random sequence.
  engine::Random ids_{0};
};

#pragma once
// TweenExtend: a floating world text that fades in, rises three units while it fades out, and
// returns to its start.

#include <functional>
#include <string>

#include "engine/math/Math.h"
#include "engine/render/TextMesh.h"

class TweenExtend {
public:
  static void FlyText(engine::TextMesh* text, std::string txt, engine::Vec3 startPos,
                      std::function<void()> callback = {});
};

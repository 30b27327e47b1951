#pragma once
// TextMesh: a text shown in the 3D world (a gate's value, a target's hit points), facing the
// camera at the object's position. Headless nothing is laid out; the string, colour and size are
// what game code reads and writes.
//
// Two optional limits keep a label readable: `minScreenHeight` (a share of the screen's height)
// is the least a line may look from the camera, so a far label grows; `maxWidth` (world units,
// as drawn) is the most a line may take, so a label wider than that is shown on two lines.

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class TextMesh : public Component {
public:
  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  // Height of a line in world units.
  float characterSize() const { return characterSize_; }
  void SetCharacterSize(float size) { characterSize_ = size; }
  float minScreenHeight() const { return minScreenHeight_; }
  void SetMinScreenHeight(float share) { minScreenHeight_ = share; }
  float maxWidth() const { return maxWidth_; }  // 0: no limit
  void SetMaxWidth(float width) { maxWidth_ = width; }

  // How much larger than `characterSize` a line is drawn `depth` world units in front of a camera
  // whose view is `tanHalfFov` high (the tangent of half its vertical field of view): 1 or more.
  float ScaleAt(float depth, float tanHalfFov) const;
  // `text` broken into two lines at the word boundary nearest its middle: a space, else a capital
  // letter inside a run of letters ("MuzzleCount" -> "Muzzle\nCount"); unchanged without one.
  static std::string TwoLines(const std::string& text);

  void Describe(FieldVisitor& visitor) override;

private:
  std::string text_;
  Color color_ = Color::white;
  float characterSize_ = 1.0f;
  float minScreenHeight_ = 0.0f;
  float maxWidth_ = 0.0f;
};

}  // namespace engine

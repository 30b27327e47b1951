#pragma once
// TextMesh: a text shown in the 3D world (a gate's value, a target's hit points), facing the
// camera at the object's position. Headless nothing is laid out; the string, colour and size are
// what game code reads and writes.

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

  void Describe(FieldVisitor& visitor) override;

private:
  std::string text_;
  Color color_ = Color::white;
  float characterSize_ = 1.0f;
};

}  // namespace engine

#pragma once
// Text: a graphic that shows a string in a font size with an alignment in its rectangle. Headless
// nothing is laid out; the string and its settings are what game code reads and writes.

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Text : public Graphic {
public:
  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size) { fontSize_ = size; }
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
  FontStyle fontStyle() const { return fontStyle_; }
  void SetFontStyle(FontStyle style) { fontStyle_ = style; }
  // The font's resource name ("" for the default font).
  const std::string& font() const { return font_; }
  void SetFont(std::string font) { font_ = std::move(font); }
  bool richText() const { return richText_; }
  void SetRichText(bool on) { richText_ = on; }

  void Describe(FieldVisitor& visitor) override;

private:
  std::string text_;
  int fontSize_ = 14;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  FontStyle fontStyle_ = FontStyle::Normal;
  std::string font_;
  bool richText_ = true;
};

}  // namespace engine

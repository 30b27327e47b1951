/*
 * Passes the text's settings to a field visitor by name, after those of the base graphic.
 */
#include "engine/ui/Text.h"

#include "engine/core/FieldVisitor.h"

namespace engine {

void Text::Describe(FieldVisitor& v) {
  Graphic::Describe(v);
  Field(v, "text", text_);
  Field(v, "fontSize", fontSize_);
  Field(v, "alignment", alignment_);
  Field(v, "fontStyle", fontStyle_);
  Field(v, "font", font_);
  Field(v, "richText", richText_);
}

}  // namespace engine

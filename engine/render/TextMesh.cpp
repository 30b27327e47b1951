/*
 * Hands the base component's fields, then the text, colour and size, to a visitor.
 */
#include "engine/render/TextMesh.h"

#include "engine/core/FieldVisitor.h"

namespace engine {

void TextMesh::Describe(FieldVisitor& v) {
  Component::Describe(v);
  Field(v, "text", text_);
  Field(v, "color", color_);
  Field(v, "characterSize", characterSize_);
}

}  // namespace engine

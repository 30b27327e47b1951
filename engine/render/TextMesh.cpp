/*
 * Lists a label's authored fields and does the arithmetic that keeps it readable: how far to
 * enlarge it with distance and where to break it in two.
 */
#include "engine/render/TextMesh.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/core/FieldVisitor.h"

namespace engine {

void TextMesh::Describe(FieldVisitor& v) {
  Component::Describe(v);
  Field(v, "text", text_);
  Field(v, "color", color_);
  Field(v, "characterSize", characterSize_);
  Field(v, "minScreenHeight", minScreenHeight_);
  Field(v, "maxWidth", maxWidth_);
}

float TextMesh::ScaleAt(float depth, float tanHalfFov) const {
  if (minScreenHeight_ <= 0.0f || characterSize_ <= 0.0f || depth <= 0.0f) return 1.0f;
  // The view is 2 * depth * tanHalfFov high at this depth. With a share of 0.05, depth 20 and
  // tangent 0.5, `least` is 1, so a characterSize of 0.5 is doubled; at depth 5 the ratio is 0.5
  // and the scale stays 1.
  const float least = minScreenHeight_ * 2.0f * depth * tanHalfFov;
  return std::max(1.0f, least / characterSize_);
}

std::string TextMesh::TwoLines(const std::string& text) {
  const auto upper = [](char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; };
  const auto alpha = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
  const std::ptrdiff_t middle = static_cast<std::ptrdiff_t>(text.size()) / 2;
  std::ptrdiff_t best = -1;
  bool space = false;
  for (std::size_t i = 1; i < text.size(); ++i) {
    const bool atSpace = text[i] == ' ';
    const bool atCapital = upper(text[i]) && alpha(text[i - 1]) && !upper(text[i - 1]);
    if (!atSpace && !atCapital) continue;
    if (atSpace && !space) best = -1;  // spaces win over capitals
    if (!atSpace && space) continue;
    space = space || atSpace;
    const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(i);
    // The strict comparison keeps the earlier of two equally near breaks: "a b c" has its middle
    // at 2 and spaces at 1 and 3, so it becomes "a" and "b c".
    if (best < 0 || std::abs(at - middle) < std::abs(best - middle)) best = at;
  }
  if (best < 0) return text;
  const std::size_t cut = static_cast<std::size_t>(best);
  return text.substr(0, cut) + "\n" + text.substr(text[cut] == ' ' ? cut + 1 : cut);
}

}  // namespace engine

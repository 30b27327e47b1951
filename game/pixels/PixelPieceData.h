#pragma once
// PixelPieceData: one level of a part model — cube positions in the model's local space and their
// colours, parallel, highest cube first (models are built, and shed, from the top down).
//
// Stored form: {"positions": [[x, y, z], ...], "colors": [[r, g, b, a], ...]}.

#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"

struct PixelPieceData {
  std::vector<engine::Vec3> positions;
  std::vector<engine::Color> colors;

  PixelPieceData() = default;
  // Takes the arrays as they are.
  PixelPieceData(std::vector<engine::Vec3>&& positions, std::vector<engine::Color>&& colors)
      : positions(std::move(positions)), colors(std::move(colors)) {}
  // Copies the lists.
  PixelPieceData(const std::vector<engine::Vec3>& positions, const std::vector<engine::Color>& colors)
      : positions(positions), colors(colors) {}

  const std::vector<engine::Vec3>& Positions() const { return positions; }
  const std::vector<engine::Color>& Colors() const { return colors; }
  int Count() const { return static_cast<int>(positions.size()); }

  void Describe(engine::FieldVisitor& v) {
    engine::Field(v, "positions", positions);
    engine::Field(v, "colors", colors);
  }
};

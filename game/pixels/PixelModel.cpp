/*
 * Checks that position and colour arrays match in length, and ties the stored levels to their
 * field name.
 */
#include "game/pixels/PixelModel.h"

#include <fmt/format.h>

#include "engine/core/FieldVisitor.h"

std::string PixelModel::Fault(const std::vector<PixelPieceData>& levels) {
  for (std::size_t i = 0; i < levels.size(); ++i)
    if (levels[i].positions.size() != levels[i].colors.size())
      return fmt::format("level {0} has {1} positions and {2} colours", i, levels[i].positions.size(),
                         levels[i].colors.size());
  return "";
}

void PixelModel::Describe(engine::FieldVisitor& v) { engine::Field(v, "datas", datas); }

/*
 * Binds the conversion and cube settings to their record keys and bounds them with the same rule
 * that PixelCreator uses.
 */
#include "game/pixels/PixelCreatorConfig.h"

#include "engine/core/FieldVisitor.h"
#include "game/core/ReadOnly.h"
#include "game/pixels/PixelCreator.h"
#include "game/pixels/PixelCreatorRules.h"

// Just these three values are bounded; pieceScale and deleteChilderDistance stay as the record
// gives them.
void PixelCreatorConfig::OnValidate() { PixelCreatorRules::Validate(verSpace, deleteDistance, addDistance); }

// The quoted names are the record's keys, so renaming one detaches existing records from its
// field.
void PixelCreatorConfig::Describe(engine::FieldVisitor& v) {
  engine::Field(v, "creator", creator, CNNameAttribute("像素创造体（Editor下）"));
  engine::Field(v, "piece", piece, CNNameAttribute("像素体（运行下）"));
  engine::Field(v, "pieceScale", pieceScale, CNNameAttribute("像素物体大小"));
  engine::Field(v, "verSpace", verSpace, CNNameAttribute("遍历顶点间隔"));
  engine::Field(v, "deleteDistance", deleteDistance, CNNameAttribute("优化距离检测"));
  engine::Field(v, "addDistance", addDistance, CNNameAttribute("添加距离范围"));
  engine::Field(v, "deleteChilderDistance", deleteChilderDistance, CNNameAttribute("碎片内子物体优化检测范围"));
}

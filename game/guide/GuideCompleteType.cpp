/*
 * Turns a step's completion type into text through one table, so a new enumerator needs its own
 * row to be printed by name.
 */
#include "game/guide/GuideCompleteType.h"

#include "engine/base/EnumTable.h"

namespace {

constexpr engine::EnumEntry<GuideCompleteType> kEntries[] = {
    {GuideCompleteType::None, "None", "无"},
    {GuideCompleteType::UIWorld, "UIWorld", "UI世界"},
    {GuideCompleteType::TDWorld, "TDWorld", "3D世界"},
};

}  // namespace

std::string GuideCompleteTypeName(GuideCompleteType value) {
  return engine::EnumName<GuideCompleteType>(kEntries, value);
}

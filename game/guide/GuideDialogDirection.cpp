/*
 * Gives a dialog side's English name or Chinese remark from one shared table, so a new enumerator
 * needs a single row here to serve both lookups.
 */
#include "game/guide/GuideDialogDirection.h"

#include "engine/base/EnumTable.h"

namespace {

constexpr engine::EnumEntry<GuideDialogDirection> kEntries[] = {
    {GuideDialogDirection::None, "None", "不显示"}, {GuideDialogDirection::Up, "Up", "上"},
    {GuideDialogDirection::Down, "Down", "下"},     {GuideDialogDirection::Left, "Left", "左"},
    {GuideDialogDirection::Right, "Right", "右"},   {GuideDialogDirection::Center, "Center", "中心"},
};

}  // namespace

std::string GuideDialogDirectionName(GuideDialogDirection value) {
  return engine::EnumName<GuideDialogDirection>(kEntries, value);
}

// Returns a view, unlike the name lookup, which builds a string for the caller.
std::string_view GuideDialogDirectionRemark(GuideDialogDirection value) {
  return engine::EnumRemark<GuideDialogDirection>(kEntries, value);
}

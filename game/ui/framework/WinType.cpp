/*
 * Keeps the names and labels of the window kinds in one table that both lookups read.
 */
#include "game/ui/framework/WinType.h"

#include "engine/base/EnumTable.h"

namespace ORLEQ::UIFramework {

namespace {

// A kind without a row here would appear as its number in WinData::ToString.
constexpr engine::EnumEntry<WinType> kEntries[] = {
    {WinType::None, "None", "空"},
    {WinType::Normal, "Normal", "正常UI 隐藏游戏本体"},
    {WinType::Interlude, "Interlude", "过场 与游戏并存 并且可以操控（过场动画等）"},
    {WinType::Notify, "Notify", "过场 与游戏并存 屏幕一边通知"},
};

}  // namespace

std::string WinTypeName(WinType value) { return engine::EnumName<WinType>(kEntries, value); }

std::string_view WinTypeRemark(WinType value) { return engine::EnumRemark<WinType>(kEntries, value); }

}  // namespace ORLEQ::UIFramework

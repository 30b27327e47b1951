/*
 * Keeps the window identifiers with their names and labels in one table, from which both lookups
 * answer.
 */
#include "game/ui/framework/WinEnum.h"

#include "engine/base/EnumTable.h"

namespace ORLEQ::UIFramework {

namespace {

// A new enumerator needs a row here too; without one it counts as an unknown value, with its
// number as name and an empty label.
constexpr engine::EnumEntry<WinEnum> kEntries[] = {
    {WinEnum::None, "None", "空"},
    {WinEnum::Main, "Main", "主界面"},
    {WinEnum::Pause, "Pause", "暂停界面"},
    {WinEnum::Setting, "Setting", "设置界面"},
    {WinEnum::Bezier, "Bezier", "贝塞尔界面"},
    {WinEnum::Upgrade, "Upgrade", "升级"},
    {WinEnum::Guide, "Guide", "指引"},
    {WinEnum::Special, "Special", "作弊"},
    {WinEnum::Fail, "Fail", "失败"},
    {WinEnum::Complete, "Complete", "成功"},
    {WinEnum::PixelUpgrade, "PixelUpgrade", "像素升级"},
};

}  // namespace

std::string WinEnumName(WinEnum value) { return engine::EnumName<WinEnum>(kEntries, value); }

std::string_view WinEnumRemark(WinEnum value) { return engine::EnumRemark<WinEnum>(kEntries, value); }

}  // namespace ORLEQ::UIFramework

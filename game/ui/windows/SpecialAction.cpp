/*
 * Turns a developer action into its name through one constant table; a new member needs a row
 * there, or its number is returned.
 */
#include "game/ui/windows/SpecialAction.h"

#include "engine/base/EnumTable.h"

namespace {
constexpr engine::EnumEntry<SpecialAction> kEntries[] = {
    {SpecialAction::None, "None"},           {SpecialAction::GetMoney, "GetMoney"},
    {SpecialAction::GetPixel, "GetPixel"},   {SpecialAction::NextLevel, "NextLevel"},
    {SpecialAction::LastLevel, "LastLevel"},
};
}  // namespace

std::string SpecialActionName(SpecialAction action) { return engine::EnumName<SpecialAction>(kEntries, action); }

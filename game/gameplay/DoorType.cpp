/*
 * Answers both the name lookup and the validity test from one table, so a new door type needs an
 * entry there too.
 */
#include "game/gameplay/DoorType.h"

#include "engine/base/EnumTable.h"

namespace {

constexpr engine::EnumEntry<DoorType> kEntries[] = {
    {DoorType::FireRate, "FireRate"}, {DoorType::FireDistance, "FireDistance"}, {DoorType::MuzzleCount, "MuzzleCount"}};

}  // namespace

std::string DoorTypeName(DoorType type) { return engine::EnumName<DoorType>(kEntries, type); }
bool IsDoorType(DoorType type) { return engine::FindEnumEntry<DoorType>(kEntries, type) != nullptr; }

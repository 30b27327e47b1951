/*
 * Pairs each enumerator with its text for printing; a new enumerator needs a row here, or it
 * prints as a number.
 */
#include "game/stacking/StackObjectType.h"

#include "engine/base/EnumTable.h"

namespace {

constexpr engine::EnumEntry<StackObjectType> kEntries[] = {{StackObjectType::None, "None"},
                                                           {StackObjectType::Cube, "Cube"}};

}  // namespace

std::string StackObjectTypeName(StackObjectType type) { return engine::EnumName<StackObjectType>(kEntries, type); }

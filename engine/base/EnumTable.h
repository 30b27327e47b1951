#pragma once
// EnumTable: the names, and optional labels, of an enumeration's members in declaration order,
// for log lines and text forms. A value that is no member reads as its number and has no label.

#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

template <class E> struct EnumEntry {
  E value;
  std::string_view name;
  std::string_view remark = {};
};

template <class E> const EnumEntry<E>* FindEnumEntry(std::span<const EnumEntry<E>> table, E value) {
  for (const EnumEntry<E>& entry : table)
    if (entry.value == value) return &entry;
  return nullptr;
}

template <class E> std::string EnumName(std::span<const EnumEntry<E>> table, E value) {
  const EnumEntry<E>* entry = FindEnumEntry(table, value);
  return entry ? std::string(entry->name) : std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

template <class E> std::string_view EnumRemark(std::span<const EnumEntry<E>> table, E value) {
  const EnumEntry<E>* entry = FindEnumEntry(table, value);
  return entry ? entry->remark : std::string_view{};
}

}  // namespace engine

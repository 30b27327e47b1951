#pragma once
// Shader: a named program a material is drawn with. Headless there is nothing to compile; what code
// relies on is the property-id table: PropertyToID gives one stable integer per property name for
// the life of the process, so hot paths can look a property up without building a string.

#include <string>
#include <string_view>

namespace engine {

class Shader {
public:
  // The id of a property name; the same name always gives the same id.
  static int PropertyToID(std::string_view name);
  // The name behind an id; "" for an id that PropertyToID never gave.
  static const std::string& PropertyName(int id);
};

}  // namespace engine

#pragma once
// WinAttribute: the window declaration a window class carries — its identifier, template path and
// kind. The window registry creates every class of the game that carries one.
//
// A window class declares itself when it is registered, through WinAttribute::Register, which
// puts the "WinAttribute" marker on its registry entry (found by AttributeHelp<WinAttribute>) and
// keeps the declaration for that entry alone: a class derived from a window class carries none.

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/ClassRegistry.h"
#include "game/ui/framework/WinData.h"

class WinAttribute {
public:
  static constexpr std::string_view kMarkerName = "WinAttribute";

  WinAttribute(ORLEQ::UIFramework::WinEnum winEnum, std::string path, ORLEQ::UIFramework::WinType type)
      : data_(winEnum, std::move(path), type) {}

  const ORLEQ::UIFramework::WinData& Data() const { return data_; }

  // Registers the window class T under `name` carrying this declaration.
  template <class T>
  static engine::ClassInfo& Register(std::string name, WinAttribute attribute, std::string fullName = "") {
    engine::ClassInfo& info = engine::ClassRegistry::Instance().Register<T>(
        std::move(name), std::move(fullName), {{std::string(kMarkerName), attribute.Data().ToString()}});
    Attach(info, std::move(attribute));
    return info;
  }

  // The declaration the class carries itself; nullptr when it carries none.
  static const WinAttribute* Of(const engine::ClassInfo& type);

private:
  static void Attach(const engine::ClassInfo& type, WinAttribute attribute);

  ORLEQ::UIFramework::WinData data_;
};

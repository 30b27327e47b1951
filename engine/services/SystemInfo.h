#pragma once
// SystemInfo: facts about the device. Desktops and headless runs report the model "PC"; tests and
// device builds may set another.

#include <string>

namespace engine {

class SystemInfo {
public:
  SystemInfo() = delete;
  // The device model name ("iPhone12,1", "iPad8,1", "PC").
  static const std::string& deviceModel() { return model(); }
  static void SetDeviceModel(std::string name) { model() = std::move(name); }

private:
  static std::string& model() {
    static std::string name = "PC";
    return name;
  }
};

}  // namespace engine

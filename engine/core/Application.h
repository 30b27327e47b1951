#pragma once
// Application, Screen, ScreenCapture: facts about the running program and its screen.
// They are the runtime's (RuntimeState): it sets them at start-up; headless runs report a
// portrait 1080 x 1920 screen.

#include <functional>
#include <string>

#include "engine/core/RuntimeState.h"

namespace engine {

enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer, LinuxEditor };
enum class SystemLanguage {
  English,
  ChineseSimplified,
  ChineseTraditional,
  Japanese,
  Korean,
  French,
  German,
  Spanish,
  Russian,
  Unknown
};

class Application {
public:
  static int targetFrameRate() { return state().targetFrameRate; }
  static void SetTargetFrameRate(int fps) { state().targetFrameRate = fps; }
  static const std::string& dataPath() { return state().dataPath; }
  static const std::string& streamingAssetsPath() { return state().streamingAssetsPath; }
  static const std::string& persistentDataPath() { return state().persistentDataPath; }
  static const std::string& productName() { return state().productName; }
  static RuntimePlatform platform() { return state().platform; }
  static bool isEditor() { return state().isEditor; }
  static bool isMobilePlatform() {
    return state().platform == RuntimePlatform::Android || state().platform == RuntimePlatform::IPhonePlayer;
  }
  static SystemLanguage systemLanguage() { return state().language; }
  static bool isPlaying() { return state().isPlaying; }
  // Asks the program to stop after this frame.
  static void Quit() { state().quitRequested = true; }
  static bool quitRequested() { return state().quitRequested; }

  struct State {
    int targetFrameRate = -1;
    std::string dataPath;
    std::string streamingAssetsPath;
    std::string persistentDataPath;
    std::string productName = "pixelway";
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    bool isEditor = false;
    SystemLanguage language = SystemLanguage::English;
    bool isPlaying = false;
    bool quitRequested = false;
  };
  static State& state() { return RuntimeState::Get<State>(); }
  // The language named by a locale string such as "zh_CN.UTF-8".
  static SystemLanguage LanguageFromLocale(const std::string& locale);
};

class Screen {
public:
  static int width() { return state().width; }
  static int height() { return state().height; }
  static float dpi() { return state().dpi; }
  static void SetResolution(int width, int height) {
    state().width = width;
    state().height = height;
  }
  struct State {
    int width = 1080;
    int height = 1920;
    float dpi = 420.0f;
  };
  static State& state() { return RuntimeState::Get<State>(); }
};

// Screen captures go through whatever draws the frame; headless there is none and nothing is written.
class ScreenCapture {
public:
  using Capturer = std::function<bool(const std::string& file)>;
  static void SetCapturer(Capturer capturer) { capturer_() = std::move(capturer); }
  // True when a picture was written.
  static bool CaptureScreenshot(const std::string& file) { return capturer_() ? capturer_()(file) : false; }

private:
  static Capturer& capturer_() {
    static Capturer c;
    return c;
  }
};

}  // namespace engine

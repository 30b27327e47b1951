/*
 * Maps a locale string to a language by prefix tests tried in order, after cutting the encoding at
 * the first dot.
 */
#include "engine/core/Application.h"

namespace engine {

SystemLanguage Application::LanguageFromLocale(const std::string& locale) {
  const std::string tag = locale.substr(0, locale.find('.'));
  // Must precede the plain zh test, which would match these too and answer Simplified.
  if (tag.rfind("zh_TW", 0) == 0 || tag.rfind("zh_HK", 0) == 0) return SystemLanguage::ChineseTraditional;
  if (tag.rfind("zh", 0) == 0) return SystemLanguage::ChineseSimplified;
  if (tag.rfind("ja", 0) == 0) return SystemLanguage::Japanese;
  if (tag.rfind("ko", 0) == 0) return SystemLanguage::Korean;
  if (tag.rfind("fr", 0) == 0) return SystemLanguage::French;
  if (tag.rfind("de", 0) == 0) return SystemLanguage::German;
  if (tag.rfind("es", 0) == 0) return SystemLanguage::Spanish;
  if (tag.rfind("ru", 0) == 0) return SystemLanguage::Russian;
  // "C.UTF-8" is cut to "C" and counts as English, as does an empty locale.
  if (tag.rfind("en", 0) == 0 || tag == "C" || tag == "POSIX" || tag.empty()) return SystemLanguage::English;
  return SystemLanguage::Unknown;
}

}  // namespace engine

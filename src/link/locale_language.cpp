#include "link/locale_language.h"

#include <cstdlib>
#include <string_view>

namespace velm {
namespace {

// "zh_CN.UTF-8" -> "zh": the language part of a locale name, before its
// territory, code set and modifier.
std::string_view LanguagePart(std::string_view locale) {
  return locale.substr(0, locale.find_first_of("_.@"));
}

bool IsChinese(std::string_view locale) {
  return LanguagePart(locale) == "zh";
}
bool IsEnglish(std::string_view locale) {
  return LanguagePart(locale) == "en";
}
// The locale of no language at all: programs speak their own then.
bool IsNone(std::string_view locale) {
  return locale.empty() || LanguagePart(locale) == "C" || locale == "POSIX";
}

bool Set(const char* value) {
  return value && *value;
}

}  // namespace

LocaleLanguage LanguageOfLocale(const char* language, const char* lcAll, const char* lcMessages,
                                const char* lang) {
  if (Set(language)) {
    bool onlyNone = true;
    std::string_view rest = language;
    while (!rest.empty()) {
      const std::size_t colon = rest.find(':');
      const std::string_view entry = rest.substr(0, colon);
      rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
      if (IsChinese(entry)) return LocaleLanguage::kChinese;
      if (IsEnglish(entry)) return LocaleLanguage::kEnglish;
      if (!IsNone(entry)) onlyNone = false;
    }
    // A list of languages the tool does not speak: English is understood
    // more widely than Chinese. A list of nothing but "C" says nothing.
    if (!onlyNone) return LocaleLanguage::kEnglish;
  }
  for (const char* value : {lcAll, lcMessages, lang}) {
    if (!Set(value)) continue;
    return IsChinese(value) || IsNone(value) ? LocaleLanguage::kChinese : LocaleLanguage::kEnglish;
  }
  return LocaleLanguage::kChinese;
}

LocaleLanguage LanguageOfEnvironment() {
  return LanguageOfLocale(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                          std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

}  // namespace velm

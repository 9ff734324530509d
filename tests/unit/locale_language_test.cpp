// The language the window and velm-cli take from the desktop's locale.
#include "link/locale_language.h"

#include <gtest/gtest.h>

namespace velm {
namespace {

TEST(LocaleLanguage, ChineseForAChineseLocaleOrNoneEnglishForAnyOther) {
  constexpr LocaleLanguage zh = LocaleLanguage::kChinese;
  constexpr LocaleLanguage en = LocaleLanguage::kEnglish;
  struct Case {
    const char* language;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    LocaleLanguage expected;
  } cases[] = {
      // Nothing set, or the locale of no language.
      {nullptr, nullptr, nullptr, nullptr, zh},
      {"", "", "", "", zh},
      {nullptr, nullptr, nullptr, "C", zh},
      {nullptr, nullptr, nullptr, "C.UTF-8", zh},
      {nullptr, nullptr, nullptr, "POSIX", zh},
      // LANG alone: an English desktop without LANGUAGE, a German one.
      {nullptr, nullptr, nullptr, "en_US.UTF-8", en},
      {nullptr, nullptr, nullptr, "de_DE.UTF-8", en},
      {nullptr, nullptr, nullptr, "zh_CN.UTF-8", zh},
      {nullptr, nullptr, nullptr, "zh_TW.Big5", zh},
      {nullptr, nullptr, nullptr, "zh", zh},
      {nullptr, nullptr, nullptr, "sr_RS@latin", en},
      // "zhx" is no Chinese; "english" no locale of ours either way.
      {nullptr, nullptr, nullptr, "zhx_XX", en},
      // LC_ALL over LC_MESSAGES over LANG.
      {nullptr, "de_DE.UTF-8", "zh_CN.UTF-8", "zh_CN.UTF-8", en},
      {nullptr, "", "zh_CN.UTF-8", "en_US.UTF-8", zh},
      {nullptr, "C", nullptr, "en_US.UTF-8", zh},
      // LANGUAGE first: its first entry the tool speaks decides.
      {"en_GB:en", nullptr, nullptr, "zh_CN.UTF-8", en},
      {"zh_CN:en", nullptr, nullptr, "en_US.UTF-8", zh},
      {"fr:zh_CN", nullptr, nullptr, "fr_FR.UTF-8", zh},
      {"fr:de", nullptr, nullptr, "zh_CN.UTF-8", en},
      {"de", nullptr, nullptr, nullptr, en},
      // A LANGUAGE of no language leaves it to the locale.
      {"C", nullptr, nullptr, "en_US.UTF-8", en},
      {":", nullptr, nullptr, "de_DE.UTF-8", en},
  };
  for (const Case& c : cases) {
    auto text = [](const char* v) { return v ? std::string("\"") + v + "\"" : std::string("-"); };
    EXPECT_EQ(LanguageOfLocale(c.language, c.lcAll, c.lcMessages, c.lang), c.expected)
        << "LANGUAGE=" << text(c.language) << " LC_ALL=" << text(c.lcAll)
        << " LC_MESSAGES=" << text(c.lcMessages) << " LANG=" << text(c.lang);
  }
}

}  // namespace
}  // namespace velm

// The language the desktop's locale asks for, as the window and velm-cli
// both choose it: the tool speaks Chinese (its own language) and English.
#pragma once

namespace velm {

enum class LocaleLanguage { kChinese, kEnglish };

// From the environment's values (null or empty: not set). LANGUAGE is a
// list in order of preference ("fr:zh_CN:en"); its first entry that is
// Chinese or English decides, and one without either asks for English.
// Without LANGUAGE, the first set of LC_ALL, LC_MESSAGES and LANG decides.
// A Chinese locale gives Chinese, and so does none at all (nothing set, "C",
// "POSIX", "C.UTF-8"); any other locale gives English.
LocaleLanguage LanguageOfLocale(const char* language, const char* lcAll, const char* lcMessages,
                                const char* lang);

// The same from this process's environment.
LocaleLanguage LanguageOfEnvironment();

}  // namespace velm

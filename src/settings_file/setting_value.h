// A setting's text in a settings file: signed decimal, read the way the C
// library's atoi reads it and kept to its low 8 bits.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velm {

// atoi without its undefined overflow: leading blanks, an optional sign,
// then digits up to the first other character; no digits gives 0. Beyond
// the 32-bit int range the result sticks at INT_MAX or INT_MIN, as the
// Windows C library's atoi does. No locale.
std::int32_t LeadingInteger(std::string_view text);

// LeadingInteger's low 8 bits as a signed byte: "300" is 44, "-1" and
// "255" are -1; an overflowing "99999999999" is -1 (0x7FFFFFFF), an
// overflowing "-99999999999" is 0 (0x80000000).
std::int8_t SettingFromText(std::string_view text);

// Signed decimal: -1 is "-1".
std::string SettingToText(std::int8_t value);

}  // namespace velm

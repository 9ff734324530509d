#include "settings_file/setting_value.h"

#include <cstdint>
#include <limits>

namespace velm {

std::int32_t LeadingInteger(std::string_view text) {
  std::size_t i = 0;
  // The blanks of C's isspace in the "C" locale.
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // The magnitude is held in 64 bits and stops growing once past the range.
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  std::int64_t magnitude = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    if (magnitude <= kLimit) magnitude = magnitude * 10 + (text[i] - '0');
  }
  if (negative) {
    return magnitude >= kLimit ? std::numeric_limits<std::int32_t>::min()
                               : static_cast<std::int32_t>(-magnitude);
  }
  return magnitude >= kLimit ? std::numeric_limits<std::int32_t>::max()
                             : static_cast<std::int32_t>(magnitude);
}

std::int8_t SettingFromText(std::string_view text) {
  // Conversion to a narrower signed type is modular since C++20.
  return static_cast<std::int8_t>(LeadingInteger(text));
}

std::string SettingToText(std::int8_t value) {
  return std::to_string(int{value});
}

}  // namespace velm

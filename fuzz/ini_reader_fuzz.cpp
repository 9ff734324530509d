// Any bytes as an initialisation file: parsing keeps them byte for byte,
// lookups stay within their buffer, and a write that is taken reads back as
// written from the saved text. After the first NUL byte, if there is one,
// come the section, key and value of the write, NUL-separated; before it is
// the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "settings_file/ini_document.h"
#include "settings_file/private_profile.h"
#include "settings_file/setting_value.h"
#include "link/settings_image.h"

namespace {

std::string_view NextField(std::string_view& rest) {
  const std::size_t nul = rest.find('\0');
  const std::string_view field = rest.substr(0, nul);
  rest = nul == std::string_view::npos ? std::string_view() : rest.substr(nul + 1);
  return field;
}

std::string_view Trimmed(std::string_view s) {
  const std::size_t first = s.find_first_not_of(velm::kIniBlanks);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(velm::kIniBlanks) - first + 1);
}

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::string_view text = input;
  std::string_view section = "section3", key = "HardCoef", value = "-1";
  if (const std::size_t nul = input.find('\0'); nul != std::string_view::npos) {
    text = input.substr(0, nul);
    std::string_view rest = input.substr(nul + 1);
    section = NextField(rest);
    key = NextField(rest);
    value = rest;
  }

  velm::IniDocument doc = velm::IniDocument::Parse(text);
  Check(doc.Text() == text);
  for (const std::size_t buffer : {std::size_t{0}, std::size_t{1}, std::size_t{80}}) {
    Check(doc.Get(section, key, "dflt ", buffer).size() + (buffer ? 1 : 0) <= buffer);
  }
  // Every key of a settings file, as the reader converts it.
  for (const velm::SettingsField& k : velm::SettingsFields()) {
    if (!k.key) continue;
    velm::SettingFromText(doc.Get(k.section, k.key, "", velm::kProfileBufferSize));
  }

  if (doc.Set(section, key, value)) {
    const std::string saved = doc.Text();
    const velm::IniDocument again = velm::IniDocument::Parse(saved);
    Check(again.Text() == saved);
    const auto found = again.Find(section, key);
    Check(found.has_value() && *found == Trimmed(value));
  } else {
    Check(doc.Text() == text);
  }
  return 0;
}

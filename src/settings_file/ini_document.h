// An initialisation file held in memory line by line ("[section]" headers and
// key=value lines), read and edited the way the Windows profile calls do it.
// An edit touches only the line it has to: comments, blank lines, unknown
// keys and their line endings stay byte for byte. Bytes are bytes (values may
// be GBK); names compare case-insensitively in ASCII only, with no locale.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velm {

// Blanks trimmed around section names, key names and values.
inline constexpr std::string_view kIniBlanks = " \t\r\v\f";

class IniDocument {
 public:
  // An empty document: the lines it adds end in CR LF.
  IniDocument() = default;

  // Any bytes. Lines end at LF (with the CR before it, if any); the lines an
  // edit adds end like the text's first line, CR LF when it has none. A
  // UTF-8 byte order mark (an editor's) is kept but does not hide the first
  // line's header.
  static IniDocument Parse(std::string_view text);

  // The value of the first key of that name in the first section of that
  // name, blanks around it removed; nothing when either is missing. A line
  // whose first non-blank is ';' is a comment, one without '=' no key, and
  // keys above the first section belong to none. Valid until the next edit.
  std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;

  // The value as the profile call returns it into a buffer of bufferSize
  // bytes: one pair of enclosing quotes (" or ') removed, cut to
  // bufferSize - 1 bytes. A missing key gives fallback, without its trailing
  // blanks and cut the same way.
  std::string Get(std::string_view section, std::string_view key, std::string_view fallback,
                  std::size_t bufferSize) const;

  // Writes key=value: in place of the key's line (keeping its line ending),
  // else after the last key line of its section, else in a new section at
  // the end. Names are trimmed. False, and nothing changed, when the three
  // cannot stand as one line that reads back the same (a line break or NUL
  // anywhere, an empty key, '=' in the key, a key starting with '[' or ';',
  // ']' in the section).
  bool Set(std::string_view section, std::string_view key, std::string_view value);

  // The whole text, byte for byte what was parsed plus the edits.
  std::string Text() const;

  bool UsesCrLf() const { return crlf_; }

 private:
  enum class Ending : std::uint8_t { None, Lf, CrLf };
  struct Line {
    std::string text;  // without its ending
    Ending ending;
  };
  struct SectionSpan {
    std::size_t header;  // index of the "[name]" line
    std::size_t end;     // one past its last line
  };

  std::optional<SectionSpan> FindSection(std::string_view name) const;
  void InsertLine(std::size_t at, std::string text);

  std::string bom_;
  std::vector<Line> lines_;
  bool crlf_ = true;
};

}  // namespace velm

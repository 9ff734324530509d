/*
 * Keeps an INI file as its list of lines, each with its own ending, so that setting keys and
 * writing back leaves every other line as it was. Parse splits the text and remembers a UTF-8 byte
 * order mark and whether the first ended line used CRLF. Find and Get look keys up by section,
 * ignoring ASCII case. Set replaces a key in place or adds it after the section's last key, adding
 * the section at the end when it is missing. Text joins it all again. Every lookup re-classifies
 * lines, so there is no index that Set could leave stale.
 */
#include "settings_file/ini_document.h"

#include <algorithm>

namespace velm {
namespace {

std::string_view TrimLeft(std::string_view s) {
  const std::size_t first = s.find_first_not_of(kIniBlanks);
  return first == std::string_view::npos ? std::string_view() : s.substr(first);
}

std::string_view TrimRight(std::string_view s) {
  const std::size_t last = s.find_last_not_of(kIniBlanks);
  return last == std::string_view::npos ? std::string_view() : s.substr(0, last + 1);
}

std::string_view Trim(std::string_view s) {
  return TrimRight(TrimLeft(s));
}

// ASCII only: bytes of UTF-8 names are compared exactly.
char AsciiLower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return AsciiLower(x) == AsciiLower(y);
         });
}

enum class Kind { Other, Section, Key };

struct Parsed {
  Kind kind = Kind::Other;
  std::string_view name;
  std::string_view value;
};

// What one line is. A header's name runs to the first ']' (or the line's
// end); a key's name runs to the first '=' and its value is the rest.
Parsed Classify(std::string_view line) {
  const std::string_view s = TrimLeft(line);
  // Only ';' starts a comment; "#x=1" is read as a key named "#x".
  if (s.empty() || s.front() == ';') return {};
  if (s.front() == '[') {
    const std::string_view inner = s.substr(1);
    // "[a]b" names "a"; "[abc" without ']' names "abc", since find gives npos and substr runs to
    // the end.
    return {Kind::Section, Trim(inner.substr(0, inner.find(']'))), {}};
  }
  const std::size_t eq = s.find('=');
  if (eq == std::string_view::npos) return {};
  // Text after the value is kept in it: "speed = 5 ;x" gives name "speed" and value "5 ;x".
  return {Kind::Key, TrimRight(s.substr(0, eq)), Trim(s.substr(eq + 1))};
}

bool HasLineBreakOrNul(std::string_view s) {
  // The explicit length 3 puts the NUL in the set; a plain literal would stop before it.
  return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

}  // namespace

IniDocument IniDocument::Parse(std::string_view text) {
  IniDocument doc;
  if (text.starts_with("\xEF\xBB\xBF")) {
    // Kept so that Text writes the mark back unchanged.
    doc.bom_ = text.substr(0, 3);
    text.remove_prefix(3);
  }
  bool endingSeen = false;
  while (!text.empty()) {
    const std::size_t lf = text.find('\n');
    if (lf == std::string_view::npos) {
      // A last line without '\n' gets no ending, so Text adds none.
      doc.lines_.push_back({std::string(text), Ending::None});
      break;
    }
    // Only a CR right before the LF is taken as the ending; any other CR stays in the line's text.
    const bool cr = lf > 0 && text[lf - 1] == '\r';
    doc.lines_.push_back(
        {std::string(text.substr(0, cr ? lf - 1 : lf)), cr ? Ending::CrLf : Ending::Lf});
    // The first ended line decides the ending for lines that Set adds later.
    if (!endingSeen) doc.crlf_ = cr;
    endingSeen = true;
    text.remove_prefix(lf + 1);
  }
  return doc;
}

std::optional<IniDocument::SectionSpan> IniDocument::FindSection(std::string_view name) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const Parsed p = Classify(lines_[i].text);
    // With duplicate sections only the first is ever found, read or changed.
    if (p.kind != Kind::Section || !SameName(p.name, name)) continue;
    std::size_t end = i + 1;
    while (end < lines_.size() && Classify(lines_[end].text).kind != Kind::Section) ++end;
    return SectionSpan{i, end};
  }
  return std::nullopt;
}

std::optional<std::string_view> IniDocument::Find(std::string_view section,
                                                  std::string_view key) const {
  const std::optional<SectionSpan> span = FindSection(Trim(section));
  if (!span) return std::nullopt;
  key = Trim(key);
  // The first matching key in the section wins.
  for (std::size_t i = span->header + 1; i < span->end; ++i) {
    const Parsed p = Classify(lines_[i].text);
    if (p.kind == Kind::Key && SameName(p.name, key)) return p.value;
  }
  return std::nullopt;
}

std::string IniDocument::Get(std::string_view section, std::string_view key,
                             std::string_view fallback, std::size_t bufferSize) const {
  // Works like a C buffer of bufferSize: at most bufferSize-1 characters are kept, so 16 keeps 15
  // and 0 gives nothing.
  if (bufferSize == 0) return {};
  std::string_view value;
  if (const std::optional<std::string_view> found = Find(section, key)) {
    value = *found;
    // One pair of matching quotes is removed: "\"x\"" gives x and "\"\"x\"\"" gives "\"x\"", but
    // 'x" is kept as it is. A fallback is only trimmed, never unquoted.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
      value = value.substr(1, value.size() - 2);
    }
  } else {
    value = TrimRight(fallback);
  }
  return std::string(value.substr(0, std::min(value.size(), bufferSize - 1)));
}

void IniDocument::InsertLine(std::size_t at, std::string text) {
  // The line before an insertion at the end may be the last, without an
  // ending; it gets one so that the new line starts a line of its own.
  if (at == lines_.size() && at > 0 && lines_.back().ending == Ending::None) {
    lines_.back().ending = crlf_ ? Ending::CrLf : Ending::Lf;
  }
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at),
                Line{std::move(text), crlf_ ? Ending::CrLf : Ending::Lf});
}

bool IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
  // A line break would split the line in two at the next Parse.
  if (HasLineBreakOrNul(section) || HasLineBreakOrNul(key) || HasLineBreakOrNul(value)) {
    return false;
  }
  section = Trim(section);
  key = Trim(key);
  // An '=' in the key would cut its name, a leading '[' or ';' would make the line a header or a
  // comment, and a ']' would end the header early.
  if (key.empty() || key.find('=') != std::string_view::npos || key.front() == '[' ||
      key.front() == ';' || section.find(']') != std::string_view::npos) {
    return false;
  }
  std::string line;
  line.reserve(key.size() + 1 + value.size());
  line.append(key).append("=").append(value);

  const std::optional<SectionSpan> span = FindSection(section);
  if (!span) {
    // Separates the new section with a blank line unless the file already ends with one.
    if (!lines_.empty() && !Trim(lines_.back().text).empty()) InsertLine(lines_.size(), "");
    InsertLine(lines_.size(), "[" + std::string(section) + "]");
    InsertLine(lines_.size(), std::move(line));
    return true;
  }
  // Starts right after the header so that a section without keys gets its first key there.
  std::size_t after = span->header + 1;
  for (std::size_t i = span->header + 1; i < span->end; ++i) {
    const Parsed p = Classify(lines_[i].text);
    if (p.kind != Kind::Key) continue;
    if (SameName(p.name, key)) {
      // The line keeps its ending, but its old spacing around '=' is lost.
      lines_[i].text = std::move(line);
      return true;
    }
    // Tracks the last key line, so a new key goes before any trailing comments or blanks of the
    // section.
    after = i + 1;
  }
  InsertLine(after, std::move(line));
  return true;
}

std::string IniDocument::Text() const {
  std::string out = bom_;
  for (const Line& l : lines_) {
    out += l.text;
    if (l.ending == Ending::CrLf) out += "\r\n";
    if (l.ending == Ending::Lf) out += '\n';
  }
  return out;
}

}  // namespace velm

/*
 * Checks the settings-file layer from the text up: IniDocument::Parse keeps the file's exact
 * bytes, Get looks a value up and Set rewrites only the lines it must, while ReadProfileString and
 * WriteProfileString load a file into an IniDocument and store the edited text through
 * ReplaceWholeFile. ReplaceWholeFile writes a complete temporary file in the target's folder and
 * then renames it over the target, so the failure tests check that the old bytes and the folder
 * listing stay as they were. Tests that need a file size limit or an ordinary user run the code in
 * a child process through InChild, which returns the child's answer.
 */
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "support/child_process.h"
#include "support/temp_folder.h"
#include "settings_file/ini_document.h"
#include "settings_file/private_profile.h"
#include "settings_file/whole_file.h"

namespace velm {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

namespace fs = std::filesystem;
using namespace std::string_literals;

using test::InChild;
using test::kChildSetupFailed;

// Names match ignoring ASCII case and surrounding blanks, only the first matching section is
// searched and its first matching key wins, a value keeps its inner blanks and everything after
// the first '=', and one pair of matching quotes is dropped.
TEST(IniDocument, LooksValuesUpTheWayTheProfileCallDoes) {
  struct Case {
    const char* name;
    std::string text;
    const char* section;
    const char* key;
    const char* fallback;
    std::size_t buffer;
    std::string expected;
  };
  // 100 bytes, so the 80-byte buffer keeps 79 of them, as a C string with its terminating NUL
  // would.
  const std::string longValue(100, '7');
  // A value or fallback is cut to buffer - 1 bytes, so a buffer of 1 or 0 gives an empty string; a
  // fallback also loses its trailing blanks, and "abcdef" with a buffer of 3 gives "ab".
  const Case cases[] = {
      {"plain", "[section1]\r\nPitchGain=40\r\n", "section1", "PitchGain", "d", 80, "40"},
      {"LF, no final line end", "[a]\nk=1\n[b]\nk=2", "b", "k", "d", 80, "2"},
      {"ASCII case ignored", "[SeCtIoN1]\r\npitchGAIN=7\r\n", "section1", "PitchGain", "d", 80,
       "7"},
      {"blanks around names and value", "  [ s ] \r\n \t k \t=  v  w \t\r\n", "s", "k", "d", 80,
       "v  w"},
      {"blanks in the query", "[s]\nk=1\n", " s ", "\tk ", "d", 80, "1"},
      {"first key wins", "[s]\nk=1\nK=2\n", "s", "k", "d", 80, "1"},
      {"first section wins", "[s]\nx=0\n[S]\nk=2\n", "s", "k", "d", 80, "d"},
      {"missing section", "[a]\nk=1\n", "b", "k", "dflt", 80, "dflt"},
      {"missing key", "[a]\nk=1\n", "a", "x", "dflt", 80, "dflt"},
      {"key of the next section", "[a]\n[b]\nk=1\n", "a", "k", "d", 80, "d"},
      {"key above every section", "k=1\n[a]\n", "a", "k", "d", 80, "d"},
      {"comments", "[a]\n;k=1\n  ; k=2\n", "a", "k", "d", 80, "d"},
      {"line without '='", "[a]\nk\n", "a", "k", "d", 80, "d"},
      {"empty value", "[a]\nk=\n", "a", "k", "d", 80, ""},
      {"value runs to the line end", "[a]\nk=1=2 ;x\n", "a", "k", "d", 80, "1=2 ;x"},
      {"enclosing quotes dropped", "[a]\nk=\" 5 \"\n", "a", "k", "d", 80, " 5 "},
      {"single quotes too", "[a]\nk='x'\n", "a", "k", "d", 80, "x"},
      {"unmatched quote kept", "[a]\nk=\"x\n", "a", "k", "d", 80, "\"x"},
      {"GBK bytes kept", "[a]\r\nk=\xC5\xE4\xD6\xC3\r\n", "a", "k", "d", 80, "\xC5\xE4\xD6\xC3"},
      {"cut to the buffer", "[a]\nk=" + longValue + "\n", "a", "k", "d", 80,
       longValue.substr(0, 79)},
      {"buffer of one", "[a]\nk=5\n", "a", "k", "d", 1, ""},
      {"buffer of none", "[a]\nk=5\n", "a", "k", "d", 0, ""},
      {"default without trailing blanks", "", "a", "k", " dflt \t", 80, " dflt"},
      {"default cut to the buffer", "", "a", "k", "abcdef", 3, "ab"},
      {"header without ']'", "[a\nk=1\n", "a", "k", "d", 80, "1"},
      {"text after the header", "[a] ; note\nk=1\n", "a", "k", "d", 80, "1"},
      {"stray CR before the line end", "[a]\r\r\nk=1\r\r\n", "a", "k", "d", 80, "1"},
      {"byte order mark before the header", "\xEF\xBB\xBF[a]\r\nk=1\r\n", "a", "k", "d", 80, "1"},
  };
  for (const Case& c : cases) {
    const IniDocument doc = IniDocument::Parse(c.text);
    EXPECT_EQ(doc.Get(c.section, c.key, c.fallback, c.buffer), c.expected) << c.name;
  }
}

// Before any Set, Text() gives back the parsed bytes unchanged. A replaced line becomes key=value
// with the caller's trimmed key and the line's own ending; a new key goes straight after the
// section's last key line, ahead of its comments and blank lines; a new section goes at the end
// after a blank line, using the file's line ending, or CRLF when the text has none.
TEST(IniDocument, WritesChangeOnlyTheLinesTheyMust) {
  struct Case {
    const char* name;
    std::string text;
    const char* section;
    const char* key;
    const char* value;
    std::string expected;
  };
  const Case cases[] = {
      {"replace in place", "[s]\r\nk = old\r\nx=1\r\n", "s", "k", "new", "[s]\r\nk=new\r\nx=1\r\n"},
      {"replace ignoring case", "[S]\nK=1\n", "s", "k", "2", "[S]\nk=2\n"},
      {"replace the last line", "[s]\nk=1", "s", "k", "2", "[s]\nk=2"},
      {"a line keeps its own ending", "[s]\nk=1\r\nj=2\n", "s", "k", "9", "[s]\nk=9\r\nj=2\n"},
      {"append after the section's last key", "[a]\r\nx=1\r\n;note\r\n\r\n[b]\r\ny=2\r\n", "a", "k",
       "v", "[a]\r\nx=1\r\nk=v\r\n;note\r\n\r\n[b]\r\ny=2\r\n"},
      {"append to a section without keys", "[a]\r\n\r\n[b]\r\n", "a", "k", "v",
       "[a]\r\nk=v\r\n\r\n[b]\r\n"},
      {"append after a last line without end", "[a]\nx=1", "a", "k", "v", "[a]\nx=1\nk=v\n"},
      {"only the first of two sections", "[a]\nx=1\n[A]\nk=1\n", "a", "k", "2",
       "[a]\nx=1\nk=2\n[A]\nk=1\n"},
      {"new section", "[a]\r\nx=1\r\n", "b", "k", "v", "[a]\r\nx=1\r\n\r\n[b]\r\nk=v\r\n"},
      {"new section, LF file", "; c\n[a]\nx=1\n", "b", "k", "v", "; c\n[a]\nx=1\n\n[b]\nk=v\n"},
      {"new section after a blank line", "[a]\r\nx=1\r\n\r\n", "b", "k", "v",
       "[a]\r\nx=1\r\n\r\n[b]\r\nk=v\r\n"},
      {"new section, empty text", "", "b", "k", "v", "[b]\r\nk=v\r\n"},
      {"new section, text without line ends", "; only", "b", "k", "v",
       "; only\r\n\r\n[b]\r\nk=v\r\n"},
      {"names trimmed, value as given", "[s]\n", " s ", " k ", " v", "[s]\nk= v\n"},
      {"every other byte kept",
       "\xEF\xBB\xBF; \xC5\xE4\xD6\xC3 heli\r\n  [s]  ; x\r\n\tUnknown = a "
       "\t\r\nk=1\r\n\r\n[t]\r\nz",
       "s", "k", "-1",
       "\xEF\xBB\xBF; \xC5\xE4\xD6\xC3 heli\r\n  [s]  ; x\r\n\tUnknown = a "
       "\t\r\nk=-1\r\n\r\n[t]\r\nz"},
  };
  for (const Case& c : cases) {
    IniDocument doc = IniDocument::Parse(c.text);
    EXPECT_EQ(doc.Text(), c.text) << c.name;
    EXPECT_TRUE(doc.Set(c.section, c.key, c.value)) << c.name;
    EXPECT_EQ(doc.Text(), c.expected) << c.name;
  }
}

TEST(IniDocument, RefusesWritesThatWouldNotReadBackAsOneLine) {
  struct Case {
    std::string section;
    std::string key;
    std::string value;
  };
  // Set refuses, and leaves the text as it was, any part that would not read back as one line: a
  // line break anywhere, an empty or blank key, '=' in a key, a key starting with '[' or ';', ']'
  // in a section name, or a NUL in a value, which the s suffix keeps in the string.
  const Case cases[] = {
      {"s", "k", "1\r\n[x]"}, {"s", "k\n", "1"},  {"s\r", "k", "1"}, {"s", "", "1"},
      {"s", "  ", "1"},       {"s", "a=b", "1"},  {"s", "[k", "1"},  {"s", ";k", "1"},
      {"s]", "k", "1"},       {"s", "k", "1\0"s},
  };
  const std::string text = "[s]\r\nk=0\r\n";
  for (const Case& c : cases) {
    IniDocument doc = IniDocument::Parse(text);
    EXPECT_FALSE(doc.Set(c.section, c.key, c.value)) << c.section << "|" << c.key;
    EXPECT_EQ(doc.Text(), text);
  }
}

TEST(PrivateProfile, MissingFileGivesTheDefaultAndAWriteCreatesItWithCrLf) {
  TempFolder dir;
  const std::string path = dir / "new.ini";
  EXPECT_EQ(ReadProfileString("section1", "PitchGain", "none", path), "none");
  // Starting from a missing file, the written text uses CRLF, section2 comes after a blank line,
  // and the later PitchAgility goes inside section1, after PitchGain.
  ASSERT_TRUE(WriteProfileString("section1", "PitchGain", "40", path));
  ASSERT_TRUE(WriteProfileString("section2", "FixMode", "-1", path));
  ASSERT_TRUE(WriteProfileString("section1", "PitchAgility", "35", path));
  EXPECT_EQ(ReadBytes(path),
            "[section1]\r\nPitchGain=40\r\nPitchAgility=35\r\n\r\n[section2]\r\nFixMode=-1\r\n");
  // The lookup in the file ignores ASCII case of both section and key.
  EXPECT_EQ(ReadProfileString("SECTION2", "fixmode", "", path), "-1");
  EXPECT_EQ(ReadProfileString("section2", "ServoType", "", path), "");
}

TEST(PrivateProfile, AWriteKeepsTheFilesOtherBytesAndItsLfEndings) {
  TempFolder dir;
  const std::string path = dir / "lf.ini";
  // An LF file keeps LF on replaced and added lines, and lines Get would skip, such as one without
  // '=', and a NUL inside a value are written back byte for byte.
  WriteBytes(path, "; \xC5\xE4\xD6\xC3\n[a]\nodd line\nk=1\n\n[b]\nz=\0x\n"s);
  ASSERT_TRUE(WriteProfileString("a", "k", "2", path));
  ASSERT_TRUE(WriteProfileString("c", "n", "3", path));
  EXPECT_EQ(ReadBytes(path), "; \xC5\xE4\xD6\xC3\n[a]\nodd line\nk=2\n\n[b]\nz=\0x\n\n[c]\nn=3\n"s);
}

TEST(WholeFile, WritesThroughSymbolicLinksAndKeepsPermissionBits) {
  TempFolder dir;
  const std::string real = dir / "real.ini";
  WriteBytes(real, "[s]\r\nk=1\r\n");
  fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink("real.ini", dir / "link.ini");
  fs::create_symlink(dir / "link.ini", dir / "chain.ini");

  // The write follows chain.ini to link.ini to real.ini and replaces real.ini, leaving both links
  // as links and real.ini with its mode 0640.
  ASSERT_TRUE(WriteProfileString("s", "k", "2", dir / "chain.ini"));
  EXPECT_TRUE(fs::is_symlink(dir / "chain.ini"));
  EXPECT_TRUE(fs::is_symlink(dir / "link.ini"));
  EXPECT_EQ(ReadBytes(real), "[s]\r\nk=2\r\n");
  EXPECT_EQ(fs::status(real).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  // A link to a file not there yet creates the file it names.
  fs::create_symlink("later.ini", dir / "dangling.ini");
  // The dangling link names later.ini, which the write creates beside it; no other file appears.
  ASSERT_TRUE(WriteProfileString("s", "k", "3", dir / "dangling.ini"));
  EXPECT_TRUE(fs::is_symlink(dir / "dangling.ini"));
  EXPECT_EQ(ReadBytes(dir / "later.ini"), "[s]\r\nk=3\r\n");
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"real.ini", "link.ini", "chain.ini", "dangling.ini",
                                                "later.ini"}));
}

TEST(WholeFile, ACrashBeforeTheRenameLeavesTheOldFileWhole) {
  TempFolder dir;
  const std::string path = dir / "heli.ini";
  const std::string old = "[section1]\r\nPitchGain=40\r\n";
  WriteBytes(path, old);
  const std::string next = "[section1]\r\nPitchGain=41\r\n" + std::string(5000, ';') + "\r\n";

  // Statics let the lambda, which captures nothing, hand what it saw back to the test.
  static std::string tmpPath, tmpBytes;
  // The rename step is passed in; returning false plays a crash after the temporary is written and
  // before it is renamed.
  const RenameStep crash = [](const std::string& from, const std::string&) {
    tmpPath = from;
    tmpBytes = ReadBytes(from);
    return false;
  };
  EXPECT_FALSE(ReplaceWholeFile(path, next, crash));
  EXPECT_EQ(fs::path(tmpPath).parent_path(), dir.path());  // same file system as the target
  EXPECT_EQ(tmpBytes, next);  // the new text was complete before the rename
  EXPECT_EQ(ReadBytes(path), old);
  // The temporary is gone after the failed rename, leaving only the target.
  EXPECT_EQ(dir.Names(), std::set<std::string>{"heli.ini"});
}

TEST(WholeFile, AFullDiskLeavesTheOldFileWhole) {
  TempFolder dir;
  const std::string path = dir / "heli.ini";
  const std::string old = "[section1]\r\nPitchGain=40\r\n";
  WriteBytes(path, old);
  // A file size limit plays the full disk; it binds root as well.
  const int answer = InChild([&] {
    // Going over RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process; with it ignored
    // the write fails instead, and ReplaceWholeFile can report the failure.
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered, to 64 bytes, far below the 10000 bytes the replace tries to
    // write.
    limit.rlim_cur = 64;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return kChildSetupFailed;
    return ReplaceWholeFile(path, std::string(10000, 'x')) ? 1 : 0;
  });
  // 0 means ReplaceWholeFile returned false rather than claiming a partial write as success.
  EXPECT_EQ(answer, 0);
  EXPECT_EQ(ReadBytes(path), old);
  EXPECT_EQ(dir.Names(), std::set<std::string>{"heli.ini"});
}

TEST(WholeFile, NoWriteWhereTheUserMayNotWrite) {
  struct Case {
    const char* name;
    fs::perms folder;
    fs::perms file;
  };
  // Two ways of lacking write access: a folder without write permission, where no temporary can be
  // made, and a writable folder holding a read-only file, which must still be refused though a
  // rename over it would work there.
  const Case cases[] = {
      {"read-only folder", fs::perms(0555), fs::perms(0644)},
      {"read-only file", fs::perms(0777), fs::perms(0444)},
  };
  for (const Case& c : cases) {
    TempFolder dir;
    // 0755 on the outer folder lets the ordinary user in the child reach models.
    fs::permissions(dir.path(), fs::perms(0755));
    const std::string folder = dir / "models";
    const std::string path = folder + "/heli.ini";
    fs::create_directory(folder);
    const std::string old = "[s]\r\nk=1\r\n";
    WriteBytes(path, old);
    fs::permissions(path, c.file);
    fs::permissions(folder, c.folder);

    // Root may write anywhere; the child drops to an ordinary user first.
    const int answer = InChild([&] {
      if (!test::DropRoot()) return kChildSetupFailed;
      return WriteProfileString("s", "k", "2", path) ? 1 : 0;
    });
    // kChildSetupFailed means the child could not become an ordinary user, so the case cannot be
    // checked.
    if (answer == kChildSetupFailed) GTEST_SKIP() << "cannot drop root in a child";
    EXPECT_EQ(answer, 0) << c.name;
    EXPECT_EQ(ReadBytes(path), old) << c.name;
    fs::permissions(folder, fs::perms(0755));
    // With the folder writable again it must hold heli.ini alone, so no temporary was left behind.
    EXPECT_EQ(fs::directory_iterator(folder)->path().filename(), "heli.ini") << c.name;
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << c.name;
  }
}

TEST(WholeFile, SomethingElseAtThePathIsNeitherReadNorReplaced) {
  TempFolder dir;
  fs::create_directory(dir / "folder.ini");
  IniDocument doc;
  // A directory at the path is reported as NotRegular and an absent file as Missing; writing to a
  // directory or under a missing folder fails and creates nothing.
  EXPECT_EQ(LoadIniDocument(dir / "folder.ini", doc).status, FileRead::NotRegular);
  EXPECT_EQ(LoadIniDocument(dir / "none.ini", doc).status, FileRead::Missing);
  EXPECT_FALSE(WriteProfileString("s", "k", "1", dir / "folder.ini"));
  EXPECT_TRUE(fs::is_directory(dir / "folder.ini"));
  EXPECT_FALSE(WriteProfileString("s", "k", "1", dir / "no/such/folder.ini"));
  EXPECT_EQ(dir.Names(), std::set<std::string>{"folder.ini"});
}

TEST(WholeFile, NoEditGarblesAFileOfWideText) {
  TempFolder dir;
  struct Case {
    const char* name;
    std::string bytes;
    bool plain;
  };
  // IsEightBitText rejects UTF-16 in either byte order, with or without a byte order mark, but
  // accepts one stray NUL, UTF-8 with its mark and GBK bytes; WriteProfileString succeeds exactly
  // when the text is eight-bit and leaves a wide file's bytes as they were.
  const Case cases[] = {
      {"utf16le.ini", "\xFF\xFE[\0s\0]\0"s, false},
      {"utf16be.ini", "\xFE\xFF\0[\0s\0]"s, false},
      {"nomark.ini", "[\0s\0]\0\r\0\n\0k\0=\0001\0"s, false},
      {"one-nul.ini", "[s]\r\nk=1\r\nz=\0x\r\n"s, true},
      {"utf8.ini", "\xEF\xBB\xBF[s]\r\nk=\xE4\xB8\xAD\r\n"s, true},
      {"gbk.ini", "[s]\r\nk=\xD6\xD0\r\n"s, true},
  };
  for (const Case& c : cases) {
    const std::string path = dir / c.name;
    WriteBytes(path, c.bytes);
    EXPECT_EQ(IsEightBitText(c.bytes), c.plain) << c.name;
    EXPECT_EQ(WriteProfileString("s", "k", "2", path), c.plain) << c.name;
    if (!c.plain) {
      EXPECT_EQ(ReadBytes(path), c.bytes) << c.name;
    }
  }
}

// A save deletes temporaries of the pattern dot, target name, lowercase hex, .tmp that are an hour
// old, even those of another target; one of the pattern written just now is kept, as are names off
// the pattern, uppercase hex and a symbolic link.
TEST(WholeFile, LeftoversOfAKilledSaveGoWithTheNextSave) {
  TempFolder dir;
  const std::string path = dir / "heli.ini";
  // What a save killed before its rename leaves: an hour old, and one that a
  // save in another process is writing right now.
  const std::string old = dir / ".heli.ini.0badcafe.tmp";
  const std::string other = dir / ".450.ini.1234abcd.tmp";
  const std::string fresh = dir / ".heli.ini.9876fedc.tmp";
  for (const std::string& p : {old, other, fresh}) WriteBytes(p, "[section1]\r\n");
  const auto hourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
  fs::last_write_time(old, hourAgo);
  fs::last_write_time(other, hourAgo);
  // Names like it but not of the pattern, and a link, stay whatever their age.
  const std::string mine = dir / ".notes.tmp";
  const std::string upper = dir / ".heli.ini.0BADCAFE.tmp";
  const std::string link = dir / ".link.ini.00000000.tmp";
  for (const std::string& p : {mine, upper}) {
    WriteBytes(p, "keep");
    fs::last_write_time(p, hourAgo);
  }
  fs::create_symlink(mine, link);

  ASSERT_TRUE(WriteProfileString("section1", "PitchGain", "40", path));
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"heli.ini", ".heli.ini.9876fedc.tmp", ".notes.tmp",
                                                ".heli.ini.0BADCAFE.tmp",
                                                ".link.ini.00000000.tmp"}));
  // The name must start with '.', end in exactly .tmp and have a nonempty target name before the
  // hex part.
  EXPECT_TRUE(IsReplacementTemporary(".heli.ini.0badcafe.tmp"));
  EXPECT_FALSE(IsReplacementTemporary(".heli.ini.0badcafe.tmpx"));
  EXPECT_FALSE(IsReplacementTemporary("heli.ini.0badcafe.tmp"));
  EXPECT_FALSE(IsReplacementTemporary("..0badcafe.tmp"));
}

}  // namespace
}  // namespace velm

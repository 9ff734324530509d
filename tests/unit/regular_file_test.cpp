// Reading a whole file the user picked: only regular files, bounded, never
// blocking, and never a file cut short.
#include "link/regular_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "support/child_process.h"
#include "support/temp_folder.h"

namespace velm {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;
using test::WriteBytes;

TEST(RegularFile, ReadsOnlyAWholeRegularFileWithinTheLimit) {
  TempFolder dir;
  WriteBytes(dir / "fw.bin", std::string(3000, 'x'));
  WriteBytes(dir / "empty.bin", "");
  WriteBytes(dir / "big.bin", std::string(4097, 'x'));
  fs::create_directory(dir / "folder.bin");
  ASSERT_EQ(mkfifo((dir / "fifo.bin").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", dir / "zero.bin");
  fs::create_symlink(dir / "gone.bin", dir / "dangling.bin");
  struct Case {
    const char* name;
    FileRead status;
    std::size_t size;
  };
  const Case cases[] = {
      {"fw.bin", FileRead::Ok, 3000},
      {"empty.bin", FileRead::Ok, 0},
      {"big.bin", FileRead::TooLarge, 0},       // refused before a byte is read
      {"folder.bin", FileRead::NotRegular, 0},
      {"fifo.bin", FileRead::NotRegular, 0},    // no writer: must not hang
      {"zero.bin", FileRead::NotRegular, 0},    // endless, behind a link
      {"missing.bin", FileRead::Missing, 0},
      {"dangling.bin", FileRead::Missing, 0},
  };
  for (const Case& c : cases) {
    std::string bytes = "stale";
    const FileReadResult r = ReadRegularFile(dir / c.name, 4096, bytes);
    EXPECT_EQ(r.status, c.status) << c.name;
    EXPECT_EQ(bytes.size(), c.size) << c.name;
  }
  std::string bytes;
  EXPECT_EQ(ReadRegularFile("", 4096, bytes).status, FileRead::Missing);
}

// Reads of a failing disk: the first kilobyte, then an I/O error.
long FailAfterOneKilobyte(int fd, void* into, std::size_t n) {
  const off_t at = lseek(fd, 0, SEEK_CUR);
  if (at >= 1024) {
    errno = EIO;
    return -1;
  }
  return static_cast<long>(::read(fd, into, std::min<std::size_t>(n, 1024 - at)));
}

// A file that ends early: the size said more than the reads bring.
long EndAfterOneKilobyte(int fd, void* into, std::size_t n) {
  const off_t at = lseek(fd, 0, SEEK_CUR);
  if (at >= 1024) return 0;
  return static_cast<long>(::read(fd, into, std::min<std::size_t>(n, 1024 - at)));
}

TEST(RegularFile, AReadCutShortIsAFailureAndKeepsNothing) {
  TempFolder dir;
  WriteBytes(dir / "fw.bin", std::string(5000, 'x'));
  std::string bytes;
  FileReadResult r = ReadRegularFile(dir / "fw.bin", 1 << 20, bytes, &FailAfterOneKilobyte);
  EXPECT_EQ(r.status, FileRead::Failed);
  EXPECT_EQ(r.error, EIO);
  EXPECT_TRUE(bytes.empty());
  r = ReadRegularFile(dir / "fw.bin", 1 << 20, bytes, &EndAfterOneKilobyte);
  EXPECT_EQ(r.status, FileRead::Failed);
  EXPECT_TRUE(bytes.empty());
}

TEST(RegularFile, AFileTheUserMayNotReadSaysSo) {
  TempFolder dir;
  const std::string path = dir / "fw.bin";
  WriteBytes(path, "firmware");
  fs::permissions(path, fs::perms::none);
  // Root reads anything; the child drops to an ordinary user first.
  const int answer = test::InChild([&] {
    if (!test::DropRoot()) return test::kChildSetupFailed;
    std::string bytes;
    const FileReadResult r = ReadRegularFile(path, 4096, bytes);
    return r.status == FileRead::Failed && r.error == EACCES && bytes.empty() ? 0 : 1;
  });
  if (answer == test::kChildSetupFailed) GTEST_SKIP() << "cannot drop root in a child here";
  EXPECT_EQ(answer, 0);
}

}  // namespace
}  // namespace velm

// The pilot's names for his units in units.ini: one entry per identity,
// kept across runs, and names cleaned of what would break the file.
#include "settings_file/unit_names.h"

#include <gtest/gtest.h>

#include <string>

#include "support/temp_folder.h"

namespace velm {
namespace {

TEST(UnitNames, OneNamePerIdentityKeptInTheFile) {
  test::TempFolder home;
  const std::string path = home / "config/VELM/units.ini";  // the folder is made
  {
    UnitNames names(path);
    EXPECT_EQ(names.Name("usb:10c4:ea60:0001"), "");
    EXPECT_TRUE(names.SetName("usb:10c4:ea60:0001", "450 练习机"));
    EXPECT_TRUE(names.SetName("usb:1a86:7523@1-2", "  700 3D  "));
    EXPECT_TRUE(names.SetName("usb:10c4:ea60:0001", "450 比赛机"));  // renamed
  }
  UnitNames again(path);
  EXPECT_EQ(again.Name("usb:10c4:ea60:0001"), "450 比赛机");
  EXPECT_EQ(again.Name("USB:10C4:EA60:0001"), "450 比赛机");  // as the ini's names go
  EXPECT_EQ(again.Name("usb:1a86:7523@1-2"), "700 3D");
  const std::string text = test::ReadBytes(path);
  EXPECT_EQ(text.find("450 练习机"), std::string::npos);
  // No identity, or one that would end its section early, names nothing.
  EXPECT_FALSE(again.SetName("", "x"));
  EXPECT_FALSE(again.SetName("a]\n[b", "x"));
  EXPECT_EQ(test::ReadBytes(path), text);
}

TEST(UnitNames, NamesAreCleanedAndCutAtAWholeCharacter) {
  struct Case {
    std::string typed, kept;
  };
  const Case cases[] = {
      {"  450 练习机 ", "450 练习机"},
      {"a\nname=b\r", "aname=b"},
      {"\t", ""},
      {std::string(70, 'x'), std::string(64, 'x')},
      // 21 three-byte characters are 63 bytes; the 22nd would cross 64.
      {std::string(21 * 3, 'a') + "练", std::string(63, 'a')},
  };
  for (const Case& c : cases) EXPECT_EQ(CleanUnitName(c.typed), c.kept) << c.typed;
  EXPECT_LE(CleanUnitName(std::string(30, ' ') + std::string(40, 'y')).size(), kUnitNameLimit);
}

}  // namespace
}  // namespace velm

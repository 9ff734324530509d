// What is looked up about a device that refused to open, and the advice it
// leads to.
#include "link/device_access.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace velm {
namespace {

// LookAtDevice is run on a temporary regular file whose mode the test sets, so no real port is
// needed.
TEST(DeviceAccess, TheNodesGroupModeAndThisProcess) {
  char name[] = "/tmp/velm-device-XXXXXX";
  const int fd = mkstemp(name);
  ASSERT_GE(fd, 0);
  ::close(fd);
  // 0660 gives the group both read and write, which is what groupMayUse requires here.
  ASSERT_EQ(chmod(name, 0660), 0);
  DeviceAccess access = LookAtDevice(name);
  EXPECT_TRUE(access.known);
  EXPECT_EQ(access.gid, getegid());
  EXPECT_EQ(access.mode, 0660u);
  EXPECT_TRUE(access.groupMayUse);
  EXPECT_TRUE(access.processHasGroup);  // a file we made is in our own group
  EXPECT_FALSE(access.group.empty());
  EXPECT_FALSE(access.owner.empty());

  ASSERT_EQ(chmod(name, 0640), 0);  // the group may read, not write
  EXPECT_FALSE(LookAtDevice(name).groupMayUse);
  std::remove(name);
  // Once the file is removed, nothing can be looked up and `known` turns false.
  EXPECT_FALSE(LookAtDevice(name).known);
}

// Every case is the base record with at most a few fields changed, so each row isolates the one
// fact that decides the advice.
TEST(DeviceAccess, JoiningAGroupIsAdvisedOnlyWhereItHelps) {
  DeviceAccess dialout;
  dialout.known = true;
  dialout.gid = 20;
  dialout.mode = 0660;
  dialout.groupMayUse = true;
  // Copies the base record and applies `change` to the copy, leaving `dialout` untouched for the
  // next row.
  auto with = [&](auto change) {
    DeviceAccess a = dialout;
    change(a);
    return a;
  };
  const struct {
    const char* name;
    DeviceAccess access;
    AccessAdvice advice;
  } cases[] = {
      {"a group that may use it", dialout, AccessAdvice::kJoinGroup},
      {"listed, not in this session", with([](DeviceAccess& a) { a.userListed = true; }),
       AccessAdvice::kLogInAgain},
      {"already in it", with([](DeviceAccess& a) { a.processHasGroup = a.userListed = true; }),
       AccessAdvice::kUnknown},
      {"the group may not write",
       with([](DeviceAccess& a) {
         // The mode and the flag are changed together because this record is built by hand rather
         // than looked up.
         a.mode = 0640;
         a.groupMayUse = false;
       }),
       AccessAdvice::kNoGroupHelps},
      {"root's own group", with([](DeviceAccess& a) { a.gid = 0; }), AccessAdvice::kNoGroupHelps},
      {"not looked at", DeviceAccess{}, AccessAdvice::kUnknown},
  };
  // The case name is streamed into the failure message, so a failing row names itself.
  for (const auto& c : cases) EXPECT_EQ(AdviseOnAccess(c.access), c.advice) << c.name;
  EXPECT_EQ(ModeText(0600), "0600");
  // The file-type bits above the permissions (020000, a character device in st_mode) are dropped,
  // leaving four octal digits.
  EXPECT_EQ(ModeText(020660), "0660");
}

}  // namespace
}  // namespace velm

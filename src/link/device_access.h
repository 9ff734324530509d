#pragma once
// Why a serial device refused to open for lack of permission, and what
// would let this user open it (POSIX only).
#include <string>
#include <sys/types.h>

namespace velm {

// What the file system says about a device node and this user.
struct DeviceAccess {
  bool known = false;          // the node could be looked at
  std::string owner, group;    // names, or the numbers when they have none
  gid_t gid = 0;
  unsigned mode = 0;           // permission bits, e.g. 0660
  bool groupMayUse = false;    // the group may read and write it
  bool userListed = false;     // the group database lists this user in the group
  bool processHasGroup = false;  // this process already runs with the group
};

DeviceAccess LookAtDevice(const std::string& path);

enum class AccessAdvice {
  kJoinGroup,    // "adduser $USER <group>", then log in again
  kLogInAgain,   // already listed in the group, but not in this session
  kNoGroupHelps, // only its owner may use it: an ACL or a udev rule
  kUnknown,      // nothing to say beyond "no permission"
};

// Joining a group helps only when the group may read and write the device
// and is not root's own (nobody should join that for a serial port).
AccessAdvice AdviseOnAccess(const DeviceAccess& access);

// "0600", "0660".
std::string ModeText(unsigned mode);

}  // namespace velm

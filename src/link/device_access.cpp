/*
 * Inspects a device node with stat and the user and group databases to work out whether joining
 * the node's group would let this user open it. LookAtDevice gathers the facts into a
 * DeviceAccess, AdviseOnAccess turns them into advice, and ModeText formats the permission bits as
 * four octal digits.
 */
#include "link/device_access.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace velm {
namespace {

std::string UserName(uid_t uid) {
  // The lookup uses a fixed buffer; if the entry is missing or does not fit, the numeric uid is
  // returned as text instead.
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found) {
    return found->pw_name;
  }
  return std::to_string(uid);
}

// The group's name, and whether `user` is among its members.
std::string GroupName(gid_t gid, const std::string& user, bool* listed) {
  std::vector<char> buffer(65536);
  group entry{};
  group* found = nullptr;
  *listed = false;
  if (getgrgid_r(gid, &entry, buffer.data(), buffer.size(), &found) != 0 || !found) {
    return std::to_string(gid);
  }
  // gr_mem ends with a null pointer and holds supplementary members only, so LookAtDevice checks
  // the primary group separately.
  for (char** member = found->gr_mem; member && *member; ++member) {
    if (user == *member) *listed = true;
  }
  return found->gr_name;
}

bool ProcessHasGroup(gid_t gid) {
  if (getegid() == gid) return true;
  // A first call with size 0 gives the number of supplementary groups; the second fills them in,
  // and only the count it returned is searched.
  const int count = getgroups(0, nullptr);
  if (count <= 0) return false;
  std::vector<gid_t> groups(static_cast<std::size_t>(count));
  const int got = getgroups(count, groups.data());
  for (int i = 0; i < got; ++i) {
    if (groups[static_cast<std::size_t>(i)] == gid) return true;
  }
  return false;
}

}  // namespace

DeviceAccess LookAtDevice(const std::string& path) {
  DeviceAccess access;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return access;
  access.known = true;
  access.owner = UserName(st.st_uid);
  access.gid = st.st_gid;
  access.mode = st.st_mode & 07777;
  // The group must have both read and write: mode 0640 gives false, 0660 gives true.
  access.groupMayUse = (st.st_mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP);
  const uid_t me = geteuid();
  passwd entry{};
  passwd* found = nullptr;
  std::vector<char> buffer(16384);
  const bool named = getpwuid_r(me, &entry, buffer.data(), buffer.size(), &found) == 0 && found;
  const std::string myName = named ? found->pw_name : std::string();
  access.group = GroupName(st.st_gid, myName, &access.userListed);
  // A user's primary group is theirs without being listed.
  if (named && found->pw_gid == st.st_gid) access.userListed = true;
  access.processHasGroup = ProcessHasGroup(st.st_gid);
  return access;
}

AccessAdvice AdviseOnAccess(const DeviceAccess& access) {
  if (!access.known) return AccessAdvice::kUnknown;
  if (!access.groupMayUse || access.gid == 0) return AccessAdvice::kNoGroupHelps;
  // Already in the group and still refused: something else stands in the way.
  if (access.processHasGroup) return AccessAdvice::kUnknown;
  return access.userListed ? AccessAdvice::kLogInAgain : AccessAdvice::kJoinGroup;
}

std::string ModeText(unsigned mode) {
  char text[8];
  std::snprintf(text, sizeof text, "%04o", mode & 07777u);
  return text;
}

}  // namespace velm

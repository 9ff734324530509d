#include "link/port_watch.h"

#include <windows.h>

#include <utility>

namespace velm {

// The serial-port list is the values of HKLM\HARDWARE\DEVICEMAP\SERIALCOMM,
// which the port drivers add and remove as adapters come and go. The whole
// DEVICEMAP key is watched, since SERIALCOMM itself is made only when the
// first port appears; the registry sets an event when anything under it
// changes, and the owner waits on that event.
struct PortWatch::System {
  HKEY key = nullptr;
  HANDLE event = nullptr;

  ~System() {
    if (key) RegCloseKey(key);
    if (event) CloseHandle(event);
  }
  // Asks for the next change. Once a change has set the event, the registry
  // must be asked again.
  bool Arm() const {
    return RegNotifyChangeKeyValue(key, TRUE, REG_NOTIFY_CHANGE_NAME | REG_NOTIFY_CHANGE_LAST_SET,
                                   event, TRUE) == ERROR_SUCCESS;
  }
};

PortWatch::PortWatch(Lister lister) : lister_(std::move(lister)) {}
PortWatch::~PortWatch() = default;

bool PortWatch::Start(const std::vector<std::string>&) {
  auto sys = std::make_unique<System>();
  sys->event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  const bool watching =
      sys->event &&
      RegOpenKeyExA(HKEY_LOCAL_MACHINE, "HARDWARE\\DEVICEMAP", 0, KEY_NOTIFY | KEY_READ,
                    &sys->key) == ERROR_SUCCESS &&
      sys->Arm();
  // Armed before the first list, so that a port arriving in between is not
  // missed.
  if (watching) sys_ = std::move(sys);
  Relist();
  return watching;
}

int PortWatch::Fd() const { return -1; }

void* PortWatch::WaitHandle() const { return sys_ ? sys_->event : nullptr; }

std::vector<PortChange> PortWatch::Update() {
  if (sys_) {
    // Asked again before the list is taken: a change from now on sets the
    // event again.
    ResetEvent(sys_->event);
    sys_->Arm();
  }
  return Relist();
}

bool PortWatch::FollowsUdev() const { return false; }

}  // namespace velm

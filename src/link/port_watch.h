// Follows the serial ports as cables come and go: the owner watches one
// descriptor and, when it becomes readable, calls Update() for the ports
// that arrived and left since the last list. Nothing runs and nothing wakes
// while nothing changes.
//
// On Linux the descriptor is an epoll set over a udev monitor of the "tty"
// subsystem (where the build has libudev and udev runs; else inotify on
// /dev) and inotify on the folders of the VELM_PORTS paths, so that a link
// to a simulated unit's line appearing or going counts as a plug or an
// unplug. On Windows there is no descriptor but an event object set when
// the registry's list of serial ports changes (WaitHandle()); the owner
// waits on it instead.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velm {

struct PortChange {
  bool arrived = false;  // else it left
  std::string path;
  bool operator==(const PortChange&) const = default;
};

// The paths named in VELM_PORTS (colon-separated), in order, each once.
std::vector<std::string> VelmPortsFromEnvironment();

class PortWatch {
 public:
  // `lister` says which ports are there now (ListSerialPorts by default).
  using Lister = std::function<std::vector<std::string>()>;
  explicit PortWatch(Lister lister = {});
  ~PortWatch();
  PortWatch(const PortWatch&) = delete;
  PortWatch& operator=(const PortWatch&) = delete;

  // Takes the first list and starts following the system's serial devices
  // and the folders of `paths`. False when no source of events could be set
  // up; the list then changes only when Update() is called.
  bool Start(const std::vector<std::string>& paths = VelmPortsFromEnvironment());
  // Readable when something may have changed; -1 when there is nothing to
  // watch (not started, or no such thing on this system).
  int Fd() const;
  // Windows: an event object (a HANDLE) set when something may have
  // changed, for WaitForSingleObject or QWinEventNotifier; null elsewhere
  // and when not started.
  void* WaitHandle() const;
  // Takes what woke the descriptor, lists the ports again and says what
  // arrived and what left, in the order of the new and the old list.
  std::vector<PortChange> Update();
  // The ports as last listed.
  const std::vector<std::string>& Ports() const { return ports_; }
  // Whether the system's devices are followed through udev (else through
  // /dev, or not at all).
  bool FollowsUdev() const;

 private:
  struct System;
  std::vector<PortChange> Relist();

  Lister lister_;
  std::vector<std::string> ports_;
  std::unique_ptr<System> sys_;
};

}  // namespace velm

#include "link/port_watch.h"

#include <fcntl.h>
#include <sys/epoll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cstdint>
#include <set>

#ifdef VELM_HAVE_LIBUDEV
#include <libudev.h>
#endif

namespace velm {
namespace {

// What changes a folder's list of names: a link or device made, removed or
// renamed into or out of it.
constexpr std::uint32_t kFolderEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

struct PortWatch::System {
  int epoll = -1;
  int inotify = -1;
  std::set<std::string> folders;  // watched for names coming and going
  std::vector<std::string> paths;  // VELM_PORTS
#ifdef VELM_HAVE_LIBUDEV
  udev* context = nullptr;
  udev_monitor* monitor = nullptr;
#endif

  ~System() {
#ifdef VELM_HAVE_LIBUDEV
    if (monitor) udev_monitor_unref(monitor);
    if (context) udev_unref(context);
#endif
    if (inotify >= 0) close(inotify);
    if (epoll >= 0) close(epoll);
  }

  void WatchFolder(const std::string& folder) {
    if (inotify < 0 || folders.count(folder)) return;
    if (inotify_add_watch(inotify, folder.c_str(), kFolderEvents) >= 0) folders.insert(folder);
  }

  // The folder of each path. Not the folder of what a link points at:
  // /dev/pts changes whenever any terminal opens, and the tool would wake
  // for every one (velm-sim removes its link when it ends).
  void WatchPaths() {
    for (const std::string& p : paths) WatchFolder(FolderOf(p));
  }

  bool Add(int fd) {
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.fd = fd;
    return epoll_ctl(epoll, EPOLL_CTL_ADD, fd, &event) == 0;
  }

#ifdef VELM_HAVE_LIBUDEV
  // A monitor of udev's events for ttys, once udev has set each device up
  // (its permissions and links are in place). Only where udev runs: without
  // it the monitor would never hear anything.
  bool StartUdev() {
    if (access("/run/udev/control", F_OK) != 0) return false;
    context = udev_new();
    if (!context) return false;
    monitor = udev_monitor_new_from_netlink(context, "udev");
    if (!monitor || udev_monitor_filter_add_match_subsystem_devtype(monitor, "tty", nullptr) < 0 ||
        udev_monitor_enable_receiving(monitor) < 0) {
      return false;
    }
    const int fd = udev_monitor_get_fd(monitor);
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    return Add(fd);
  }
#else
  bool StartUdev() { return false; }
#endif

  void Drain() {
#ifdef VELM_HAVE_LIBUDEV
    if (monitor) {
      while (udev_device* d = udev_monitor_receive_device(monitor)) udev_device_unref(d);
    }
#endif
    if (inotify >= 0) {
      alignas(inotify_event) char buffer[4096];
      while (read(inotify, buffer, sizeof buffer) > 0) {
      }
    }
  }
};

PortWatch::PortWatch(Lister lister) : lister_(std::move(lister)) {}

PortWatch::~PortWatch() = default;

bool PortWatch::Start(const std::vector<std::string>& paths) {
  sys_ = std::make_unique<System>();
  System& s = *sys_;
  s.paths = paths;
  s.epoll = epoll_create1(EPOLL_CLOEXEC);
  s.inotify = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  bool watching = false;
  if (s.epoll >= 0) {
    watching = s.StartUdev();
    if (s.inotify >= 0 && s.Add(s.inotify)) {
      // Without udev the kernel's device nodes coming and going in /dev
      // stand for its events.
      if (!watching) s.WatchFolder("/dev");
      s.WatchPaths();
      watching = watching || !s.folders.empty();
    }
  }
  if (!watching) sys_.reset();
  Relist();
  return watching;
}

int PortWatch::Fd() const { return sys_ ? sys_->epoll : -1; }

void* PortWatch::WaitHandle() const { return nullptr; }

std::vector<PortChange> PortWatch::Update() {
  if (sys_) {
    sys_->Drain();
    // A folder made since is followed from now on.
    sys_->WatchPaths();
  }
  return Relist();
}

bool PortWatch::FollowsUdev() const {
#ifdef VELM_HAVE_LIBUDEV
  return sys_ && sys_->monitor;
#else
  return false;
#endif
}

}  // namespace velm

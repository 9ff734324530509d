// The serial port on POSIX systems: termios for the line, a reader thread
// that sleeps in poll() and is woken through an eventfd when the port closes.
#ifndef _WIN32

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#ifdef __linux__
#include <linux/serial.h>
#endif

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "link/comm_port.h"

namespace velm {
namespace {

// More than this many unsent bytes means the line is stuck; further writes
// are refused rather than piled up.
constexpr std::size_t kMaxPendingWrite = 1 << 20;
// After a read the reader rests this long, so that bytes arriving at 9600
// baud (one a millisecond) are taken ten or so at a time rather than one a
// wake-up (the end of a frame is seen at most this much later); and a millisecond
// more for every kBytesPerMs it read, so that a line that floods (a
// pseudo-terminal has no baud rate) cannot take more than about a hundred
// times what 9600 baud carries.
constexpr int kReadPauseMs = 10;
constexpr std::uint64_t kBytesPerMs = 100;

void SleepMs(int ms) {
  timespec ts{ms / 1000, (ms % 1000) * 1000000L};
  while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
  }
}

speed_t SpeedFor(std::uint32_t baud) {
  switch (baud) {
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    case 230400: return B230400;
    default: return 0;
  }
}

}  // namespace

// One open device and the reader that polls it. The port and its reader
// thread share it, so that a reader which outlives a close (it did not end
// within the timeout) still owns the descriptors it polls; it then closes
// them itself as it ends.
struct CommPort::Line {
  int fd = -1;
  int wake = -1;  // eventfd that ends the reader's poll()
  std::atomic<bool> running{false};

  std::mutex endLock;
  std::condition_variable endSignal;
  bool ended = false;     // the reader is done with the port
  bool orphaned = false;  // the port let go: the reader closes the line

  std::mutex txLock;
  std::vector<std::uint8_t> txPending;  // written but not yet taken by the driver

  ~Line() { CloseDescriptors(); }

  void Wake() const {
    if (wake < 0) return;
    std::uint64_t one = 1;
    [[maybe_unused]] ssize_t r = ::write(wake, &one, sizeof one);
  }
  void DrainWake() const {
    std::uint64_t value;
    [[maybe_unused]] ssize_t r = ::read(wake, &value, sizeof value);
  }
  // Caller holds txLock.
  void FlushPending() {
    if (fd < 0 || txPending.empty()) return;
    ssize_t w = ::write(fd, txPending.data(), txPending.size());
    if (w > 0) txPending.erase(txPending.begin(), txPending.begin() + w);
  }
  void CloseDescriptors() {
    if (fd >= 0) {
      // The exclusive flag outlives this descriptor while another holds the
      // line open (a simulated unit's own end): give it back.
      ioctl(fd, TIOCNXCL);
      ::close(fd);
    }
    if (wake >= 0) ::close(wake);
    fd = wake = -1;
  }
};

struct CommPort::System {
  std::shared_ptr<Line> line;  // the open device; none while closed
  pthread_t reader{};
  bool hasReader = false;
  // Readers that outlived a close; the port waits for them before it goes.
  std::vector<std::shared_ptr<Line>> orphans;

  // Line timeouts for direct reads, in milliseconds.
  int readInterval = 100;
  int readTotal = 500;

  void PruneOrphans() {
    std::erase_if(orphans, [](const std::shared_ptr<Line>& l) {
      std::lock_guard<std::mutex> guard(l->endLock);
      return l->ended;
    });
  }
};

struct CommPort::ReaderStart {
  CommPort* port;
  std::shared_ptr<Line> line;
};

CommPort::CommPort() : sys_(std::make_unique<System>()) {}

CommPort::~CommPort() {
  Close(500);
  // A reader that was late to stop still uses this object: wait it out.
  for (const std::shared_ptr<Line>& l : sys_->orphans) {
    std::unique_lock<std::mutex> lock(l->endLock);
    l->endSignal.wait(lock, [&] { return l->ended; });
  }
  ClearReceiveQueue();
}

void CommPort::SetDevice(int portNumber, const std::string& deviceName) {
  portNumber_ = portNumber;
  deviceName_ = deviceName;
}

bool CommPort::IsOpen() const { return sys_->line != nullptr; }

bool CommPort::HasReader() const { return sys_->hasReader; }

bool CommPort::Open() {
  if (IsOpen()) Close(500);
  lastError_ = 0;
  sys_->PruneOrphans();
  // Nothing of an earlier session may feed this one.
  ClearReceiveQueue();
  if (deviceName_.empty()) {
    lastError_ = ENOENT;
    return false;
  }
  const int fd = ::open(deviceName_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    lastError_ = errno;
    return false;
  }
  // One program per port. The exclusive flag below keeps out a second
  // opener only when it may not override it; root may. An advisory lock on
  // the device keeps out every program that locks as this one does (velm,
  // velm-cli, the serial terminals that use flock), root included. Taken
  // first, so that a port held elsewhere is left untouched, and without
  // waiting: a busy port is said at once. A device that takes no locks
  // at all is left to the exclusive flag, as before.
  if (flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    lastError_ = EBUSY;
    ::close(fd);
    return false;
  }
  // No sharing, as with an exclusive open elsewhere: a second opener gets
  // EBUSY. Something that is no terminal fails here with ENOTTY.
  if (ioctl(fd, TIOCEXCL) != 0) {
    lastError_ = errno;
    ::close(fd);
    return false;
  }
#ifdef __linux__
  // USB serial adapters hold received bytes in the driver for up to 16 ms
  // unless asked for low latency. A driver without the setting (a
  // pseudo-terminal) refuses, which changes nothing.
  serial_struct serial{};
  if (ioctl(fd, TIOCGSERIAL, &serial) == 0 && !(serial.flags & ASYNC_LOW_LATENCY)) {
    serial.flags |= ASYNC_LOW_LATENCY;
    ioctl(fd, TIOCSSERIAL, &serial);
  }
#endif
  auto line = std::make_shared<Line>();
  line->fd = fd;
  line->wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (line->wake < 0) {
    lastError_ = errno;
    return false;  // the line closes its descriptor
  }
  sys_->line = std::move(line);
  deviceLost_ = false;
  return true;
}

bool CommPort::SetLine(const LineSettings& settings) {
  if (!IsOpen()) return false;
  const int fd = sys_->line->fd;
  termios tio{};
  if (tcgetattr(fd, &tio) != 0) {
    lastError_ = errno;
    return false;
  }
  const speed_t speed = SpeedFor(settings.baud);
  if (speed == 0) {
    lastError_ = EINVAL;
    return false;
  }
  cfmakeraw(&tio);
  cfsetispeed(&tio, speed);
  cfsetospeed(&tio, speed);
  tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
#ifdef CMSPAR
  tio.c_cflag &= ~CMSPAR;
#endif
  switch (settings.dataBits) {
    case 5: tio.c_cflag |= CS5; break;
    case 6: tio.c_cflag |= CS6; break;
    case 7: tio.c_cflag |= CS7; break;
    default: tio.c_cflag |= CS8; break;
  }
  const Parity parity = settings.parity;
  if (parity != Parity::kNone) {
    tio.c_cflag |= PARENB;
    tio.c_iflag |= INPCK;
    if (parity == Parity::kOdd || parity == Parity::kMark) tio.c_cflag |= PARODD;
#ifdef CMSPAR
    if (parity == Parity::kMark || parity == Parity::kSpace) tio.c_cflag |= CMSPAR;
#endif
  }
  // 1.5 and 2 both become two stop bits.
  if (settings.stopBits != StopBits::kOne) tio.c_cflag |= CSTOPB;
  tio.c_cflag |= CLOCAL | CREAD;
  // One byte satisfies a read, and with a non-blocking descriptor an empty
  // line answers EAGAIN; a read of 0 bytes then means the device is gone.
  tio.c_cc[VMIN] = 1;
  tio.c_cc[VTIME] = 0;
  if (tcsetattr(fd, TCSANOW, &tio) != 0) {
    lastError_ = errno;
    return false;
  }
  return true;
}

bool CommPort::Setup() {
  if (!IsOpen()) return false;
  sys_->readInterval = 100;
  sys_->readTotal = 500;
  Line& line = *sys_->line;
  {
    std::lock_guard<std::mutex> guard(line.txLock);
    line.txPending.clear();
  }
  if (tcflush(line.fd, TCIOFLUSH) != 0) {
    lastError_ = errno;
    return false;
  }
  return true;
}

void* CommPort::ReaderEntry(void* arg) {
  std::unique_ptr<ReaderStart> start(static_cast<ReaderStart*>(arg));
  Line& line = *start->line;
  start->port->ReaderBody(line);
  {
    std::lock_guard<std::mutex> guard(line.endLock);
    line.ended = true;
    // Given up by the port: the line is this thread's to close.
    if (line.orphaned) {
      std::lock_guard<std::mutex> tx(line.txLock);
      line.CloseDescriptors();
    }
    // Notified under the lock: a port waiting in its destructor may free
    // everything the moment it sees `ended`.
    line.endSignal.notify_all();
  }
  return nullptr;
}

bool CommPort::StartThreads(unsigned extraOptions) {
  if (sys_->hasReader) return false;
  running_ = true;
  if (extraOptions != 0) options_ |= extraOptions;
  if (!(options_ & kRunReader)) return true;
  if (!IsOpen()) {
    running_ = false;
    return false;
  }
  const std::shared_ptr<Line>& line = sys_->line;
  line->DrainWake();
  line->ended = false;
  line->running = true;
  auto* start = new ReaderStart{this, line};
  const int rc = pthread_create(&sys_->reader, nullptr, &CommPort::ReaderEntry, start);
  if (rc != 0) {
    delete start;
    line->running = false;
    running_ = false;
    lastError_ = rc;
    return false;
  }
  sys_->hasReader = true;
  return true;
}

bool CommPort::StopThreads(unsigned timeoutMs) {
  if (!sys_->hasReader) return false;
  running_ = false;
  const std::shared_ptr<Line> line = sys_->line;
  line->running = false;
  line->Wake();
  sys_->hasReader = false;
  {
    std::unique_lock<std::mutex> lock(line->endLock);
    const bool ended = line->endSignal.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                                [&] { return line->ended; });
    if (!ended) {
      // A thread cannot be killed safely here. It keeps the line it polls
      // and closes it when it ends; the port is closed from now on and waits
      // for it only when it is destroyed.
      line->orphaned = true;
      lock.unlock();
      pthread_detach(sys_->reader);
      sys_->orphans.push_back(line);
      sys_->line.reset();
      return false;
    }
  }
  pthread_join(sys_->reader, nullptr);
  return true;
}

void CommPort::Close(unsigned timeoutMs) {
  if (!IsOpen()) return;
  StopThreads(timeoutMs);
  const std::shared_ptr<Line> line = std::move(sys_->line);
  if (!line) return;  // a late reader took the line with it
  const bool drain = (options_ & (kFlushOnClose | kDrainOnClose)) != 0;
  std::lock_guard<std::mutex> guard(line->txLock);
  if (drain) {
    line->FlushPending();
    tcdrain(line->fd);
  }
  // Discarding what is still queued also keeps close() from waiting for a
  // slow line to drain. After a drain only the input goes: on a
  // pseudo-terminal the output "queue" is what the far end has yet to read,
  // and flushing it would take back what was just sent.
  tcflush(line->fd, drain ? TCIFLUSH : TCIOFLUSH);
  line->txPending.clear();
  line->CloseDescriptors();
}

int CommPort::Write(const std::uint8_t* bytes, std::size_t n) {
  if (!IsOpen() || n == 0 || bytes == nullptr) return 0;
  Line& s = *sys_->line;
  std::lock_guard<std::mutex> guard(s.txLock);
  if (!sys_->hasReader) s.FlushPending();
  std::size_t done = 0;
  if (s.txPending.empty()) {
    ssize_t w = ::write(s.fd, bytes, n);
    if (w < 0) {
      if (errno != EAGAIN && errno != EINTR) return 0;
      w = 0;
    }
    done = static_cast<std::size_t>(w);
  }
  if (done < n) {
    if (s.txPending.size() + (n - done) > kMaxPendingWrite) {
      Tap(TrafficDirection::kSent, bytes, done);
      return static_cast<int>(done);
    }
    s.txPending.insert(s.txPending.end(), bytes + done, bytes + n);
    s.Wake();  // the reader sends the rest when the driver has room
  }
  bytesWritten_ += n;
  Tap(TrafficDirection::kSent, bytes, n);
  return static_cast<int>(n);
}

std::size_t CommPort::Read(std::uint8_t* destination, std::size_t n) {
  if (!IsOpen() || destination == nullptr || n == 0) return 0;
  const int fd = sys_->line->fd;
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(sys_->readTotal);
  std::size_t got = 0;
  while (got < n) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) break;
    int wait = static_cast<int>(left);
    if (got > 0 && wait > sys_->readInterval) wait = sys_->readInterval;
    pollfd pfd{fd, POLLIN, 0};
    int r = poll(&pfd, 1, wait);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;
    ssize_t k = ::read(fd, destination + got, n - got);
    if (k <= 0) {
      if (k < 0 && (errno == EAGAIN || errno == EINTR)) continue;
      break;
    }
    got += static_cast<std::size_t>(k);
  }
  bytesRead_ += got;
  Tap(TrafficDirection::kReceived, destination, got);
  return got;
}

bool CommPort::ReceiveIntoQueue(Line& line, bool& eventByte) {
  eventByte = false;
  int waiting = 0;
  if (ioctl(line.fd, FIONREAD, &waiting) != 0) waiting = -1;
  if (!(options_ & kReceiveQueue)) {
    // The owner reads the device itself: it only learns that bytes wait.
    if (waiting > 0) eventByte = true;
    return true;
  }
  if (waiting == 0) return true;
  // Ask for more than is waiting, so a burst still arriving comes along.
  const std::size_t want = static_cast<std::size_t>(2 * (waiting > 0 ? waiting : 0) + 64);
  ssize_t r;
  int error = 0;
  std::vector<std::uint8_t> tapped;  // filled only while a tap listens
  {
    std::lock_guard<std::mutex> guard(receiveQueue_.Lock());
    // A reader that is being stopped no longer feeds the queue: the port
    // may already be open again with a new one.
    if (!line.running) return true;
    std::uint8_t* into = receiveQueue_.Reserve(want);
    r = ::read(line.fd, into, want);
    if (r < 0) error = errno;
    if (r > 0) {
      if (tap_.load(std::memory_order_relaxed)) tapped.assign(into, into + r);
      if (const int wanted = eventByte_.load(); wanted >= 0) {
        for (ssize_t i = 0; i < r && !eventByte; ++i) eventByte = into[i] == wanted;
      }
    }
    receiveQueue_.Commit(r > 0 ? static_cast<std::size_t>(r) : 0);
    BoundReceiveQueue();
  }
  if (r > 0) {
    bytesRead_ += static_cast<std::uint64_t>(r);
    Tap(TrafficDirection::kReceived, tapped.data(), tapped.size());
    return true;
  }
  if (r == 0 || (error != EAGAIN && error != EINTR)) {
    if (line.running) MarkLost();
    return false;
  }
  return true;
}

void CommPort::OnCommEvent(std::uint32_t events) {
  // Modem-line events are not watched on this platform; received bytes are
  // taken by the reader from its own line.
  (void)events;
}

int CommPort::ReaderBody(Line& s) {
  if (s.fd < 0) return 1;
  using Clock = std::chrono::steady_clock;
  // Bytes read but not yet announced to the owner, and since when.
  bool held = false;
  Clock::time_point heldSince;
  const auto announce = [&] {
    if (held || !(options_ & kReceiveQueue)) WakeOwner();
    held = false;
  };
  while (s.running) {
    pollfd fds[2] = {{s.fd, POLLIN, 0}, {s.wake, POLLIN, 0}};
    {
      std::lock_guard<std::mutex> guard(s.txLock);
      if (!s.txPending.empty()) fds[0].events |= POLLOUT;
    }
    // Held bytes are announced once the line has been quiet a moment.
    int r = poll(fds, 2, held ? kQuietGapMs : -1);
    if (r < 0) {
      if (errno != EINTR) SleepMs(10);
      continue;
    }
    if (r == 0) {
      announce();
      continue;
    }
    if (fds[1].revents & POLLIN) s.DrainWake();
    if (!s.running) break;

    const short ev = fds[0].revents;
    if (ev & POLLNVAL) {
      if (s.running) MarkLost();
      break;
    }
    if (ev & POLLOUT) {
      std::lock_guard<std::mutex> guard(s.txLock);
      s.FlushPending();
    }
    if (ev & (POLLIN | POLLHUP | POLLERR)) {
      const std::uint64_t before = bytesRead_;
      bool eventByte = false;
      if (!ReceiveIntoQueue(s, eventByte)) break;
      // A hang-up that brings no bytes is final: stop rather than spin.
      if ((ev & (POLLHUP | POLLERR)) && bytesRead_ == before) {
        if (s.running) MarkLost();
        break;
      }
      if (!(options_ & kReceiveQueue)) {
        // The bytes stay in the device until the owner reads them: tell it,
        // and look again a little later rather than spin on them.
        if (eventByte) WakeOwner();
        SleepMs(10);
        continue;
      }
      if (bytesRead_ != before) {
        if (!held) heldSince = Clock::now();
        held = true;
      }
      // The end of a frame is announced at once; a long stream at least
      // every kMaxHoldMs.
      if (held && (eventByte || eventByte_.load() < 0 ||
                   Clock::now() - heldSince >= std::chrono::milliseconds(kMaxHoldMs))) {
        announce();
      }
      // Bytes come at the line's pace: let a few gather before the next
      // read instead of waking for every one.
      if (bytesRead_ != before) {
        SleepMs(kReadPauseMs + static_cast<int>((bytesRead_ - before) / kBytesPerMs));
      }
    }
  }
  return 0;
}

}  // namespace velm

#endif  // !_WIN32

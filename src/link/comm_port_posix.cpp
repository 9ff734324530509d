// The serial port on POSIX systems: termios for the line, a reader thread
// that sleeps in poll() and is woken through an eventfd when the port closes.
#ifndef _WIN32

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "link/comm_port.h"

namespace velm {
namespace {

// More than this many unsent bytes means the line is stuck; further writes
// are refused rather than piled up.
constexpr std::size_t kMaxPendingWrite = 1 << 20;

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

struct CCommPort::System {
  int fd = -1;
  int wake = -1;  // eventfd that ends the reader's poll()
  pthread_t reader{};
  bool hasReader = false;

  std::mutex endLock;
  std::condition_variable endSignal;
  bool readerEnded = false;

  std::mutex txLock;
  std::vector<std::uint8_t> txPending;  // written but not yet taken by the driver

  // Line timeouts for direct reads, in milliseconds.
  int readInterval = 100;
  int readTotal = 500;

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
};

CCommPort::CCommPort() : sys_(std::make_unique<System>()) {
  sys_->wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
}

CCommPort::~CCommPort() {
  Close(500);
  if (sys_->wake >= 0) ::close(sys_->wake);
  std::lock_guard<std::mutex> guard(receiveQueue_.Lock());
  receiveQueue_.Clear();
}

void CCommPort::SetDevice(int portNumber, const std::string& deviceName) {
  portNumber_ = portNumber;
  deviceName_ = deviceName;
}

bool CCommPort::IsOpen() const { return sys_->fd >= 0; }

bool CCommPort::HasReader() const { return sys_->hasReader; }

bool CCommPort::Open() {
  if (IsOpen()) Close(500);
  if (deviceName_.empty()) return false;
  int fd = ::open(deviceName_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  // No sharing, as with an exclusive open elsewhere.
  ioctl(fd, TIOCEXCL);
  sys_->fd = fd;
  deviceLost_ = false;
  return true;
}

bool CCommPort::SetLine(std::uint32_t baud, std::uint8_t parity, std::uint8_t byteSize,
                        std::uint8_t stopBits) {
  if (!IsOpen()) return false;
  termios tio{};
  if (tcgetattr(sys_->fd, &tio) != 0) return false;
  const speed_t speed = SpeedFor(baud);
  if (speed == 0) return false;
  cfmakeraw(&tio);
  cfsetispeed(&tio, speed);
  cfsetospeed(&tio, speed);
  tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
#ifdef CMSPAR
  tio.c_cflag &= ~CMSPAR;
#endif
  switch (byteSize) {
    case 5: tio.c_cflag |= CS5; break;
    case 6: tio.c_cflag |= CS6; break;
    case 7: tio.c_cflag |= CS7; break;
    default: tio.c_cflag |= CS8; break;
  }
  // Parity numbering: 0 none, 1 odd, 2 even, 3 mark, 4 space.
  if (parity != 0) {
    tio.c_cflag |= PARENB;
    tio.c_iflag |= INPCK;
    if (parity == 1 || parity == 3) tio.c_cflag |= PARODD;
#ifdef CMSPAR
    if (parity >= 3) tio.c_cflag |= CMSPAR;
#endif
  }
  if (stopBits != 0) tio.c_cflag |= CSTOPB;  // 1.5 and 2 both become two stop bits
  tio.c_cflag |= CLOCAL | CREAD;
  // One byte satisfies a read, and with a non-blocking descriptor an empty
  // line answers EAGAIN; a read of 0 bytes then means the device is gone.
  tio.c_cc[VMIN] = 1;
  tio.c_cc[VTIME] = 0;
  return tcsetattr(sys_->fd, TCSANOW, &tio) == 0;
}

bool CCommPort::Setup() {
  if (!IsOpen()) return false;
  sys_->readInterval = 100;
  sys_->readTotal = 500;
  {
    std::lock_guard<std::mutex> guard(sys_->txLock);
    sys_->txPending.clear();
  }
  return tcflush(sys_->fd, TCIOFLUSH) == 0;
}

void* CCommPort::ReaderEntry(void* port) {
  auto* self = static_cast<CCommPort*>(port);
  self->ReaderBody();
  {
    std::lock_guard<std::mutex> guard(self->sys_->endLock);
    self->sys_->readerEnded = true;
  }
  self->sys_->endSignal.notify_all();
  return nullptr;
}

bool CCommPort::StartThreads(unsigned extraOptions) {
  if (sys_->hasReader) return false;
  running_ = true;
  if (extraOptions != 0) options_ |= extraOptions;
  if (!(options_ & kRunReader)) return true;
  sys_->DrainWake();
  sys_->readerEnded = false;
  if (pthread_create(&sys_->reader, nullptr, &CCommPort::ReaderEntry, this) != 0) {
    running_ = false;
    return false;
  }
  sys_->hasReader = true;
  return true;
}

bool CCommPort::StopThreads(unsigned timeoutMs) {
  if (!sys_->hasReader) return false;
  running_ = false;
  sys_->Wake();
  bool ended;
  {
    std::unique_lock<std::mutex> lock(sys_->endLock);
    ended = sys_->endSignal.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                     [this] { return sys_->readerEnded; });
  }
  sys_->hasReader = false;
  if (!ended) {
    // A thread cannot be killed safely here; let it run out on its own.
    pthread_detach(sys_->reader);
    return false;
  }
  pthread_join(sys_->reader, nullptr);
  return true;
}

void CCommPort::Close(unsigned timeoutMs) {
  if (!IsOpen()) return;
  StopThreads(timeoutMs);
  if (options_ & (kFlushOnClose | kDrainOnClose)) tcdrain(sys_->fd);
  // Discarding what is still queued also keeps close() from waiting for a
  // slow line to drain.
  tcflush(sys_->fd, TCIOFLUSH);
  {
    std::lock_guard<std::mutex> guard(sys_->txLock);
    sys_->txPending.clear();
    ::close(sys_->fd);
    sys_->fd = -1;
  }
}

int CCommPort::Write(const std::uint8_t* bytes, std::size_t n) {
  if (!IsOpen() || n == 0 || bytes == nullptr) return 0;
  System& s = *sys_;
  std::lock_guard<std::mutex> guard(s.txLock);
  if (!s.hasReader) s.FlushPending();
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
    if (s.txPending.size() + (n - done) > kMaxPendingWrite) return static_cast<int>(done);
    s.txPending.insert(s.txPending.end(), bytes + done, bytes + n);
    s.Wake();  // the reader sends the rest when the driver has room
  }
  bytesWritten_ += n;
  return static_cast<int>(n);
}

std::size_t CCommPort::Read(std::uint8_t* destination, std::size_t n) {
  if (!IsOpen() || destination == nullptr || n == 0) return 0;
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(sys_->readTotal);
  std::size_t got = 0;
  while (got < n) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) break;
    int wait = static_cast<int>(left);
    if (got > 0 && wait > sys_->readInterval) wait = sys_->readInterval;
    pollfd pfd{sys_->fd, POLLIN, 0};
    int r = poll(&pfd, 1, wait);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;
    ssize_t k = ::read(sys_->fd, destination + got, n - got);
    if (k <= 0) {
      if (k < 0 && (errno == EAGAIN || errno == EINTR)) continue;
      break;
    }
    got += static_cast<std::size_t>(k);
  }
  bytesRead_ += got;
  return got;
}

void CCommPort::ReceiveIntoQueue() {
  System& s = *sys_;
  int waiting = 0;
  if (ioctl(s.fd, FIONREAD, &waiting) != 0) waiting = -1;
  if (!(options_ & kReceiveQueue)) {
    if (waiting >= static_cast<int>(notifyThreshold_)) Notify(WM_COMM_RXCHAR, 0, true);
    return;
  }
  if (waiting != 0) {
    // Ask for more than is waiting, so a burst still arriving comes along.
    const std::size_t want = static_cast<std::size_t>(2 * waiting + 64);
    ssize_t r;
    int error = 0;
    {
      std::lock_guard<std::mutex> guard(receiveQueue_.Lock());
      std::uint8_t* into = receiveQueue_.Reserve(want);
      r = ::read(s.fd, into, want);
      if (r < 0) error = errno;
      receiveQueue_.Commit(r > 0 ? static_cast<std::size_t>(r) : 0);
    }
    if (r > 0) {
      bytesRead_ += static_cast<std::uint64_t>(r);
    } else if (r == 0 || (error != EAGAIN && error != EINTR)) {
      MarkLost();
      return;
    }
  }
  if (receiveQueue_.Count() >= notifyThreshold_) Notify(WM_COMM_RXCHAR, 0, true);
}

void CCommPort::OnCommEvent(std::uint32_t events) {
  if (events & kEvRxChar) ReceiveIntoQueue();
  // Modem-line events are not watched on this platform.
}

int CCommPort::ReaderBody() {
  System& s = *sys_;
  if (s.fd < 0) return 1;
  while (running_ && s.fd >= 0) {
    // Bytes already waiting belong to a burst still arriving: give it 10 ms
    // to complete, then read it whole.
    int waiting = 0;
    if (ioctl(s.fd, FIONREAD, &waiting) == 0 && waiting > 0) {
      SleepMs(10);
      if (!running_) break;
      OnCommEvent(kEvRxChar);
      if (deviceLost_) break;
      continue;
    }

    pollfd fds[2] = {{s.fd, POLLIN, 0}, {s.wake, POLLIN, 0}};
    {
      std::lock_guard<std::mutex> guard(s.txLock);
      if (!s.txPending.empty()) fds[0].events |= POLLOUT;
    }
    int r = poll(fds, 2, -1);
    if (r < 0) {
      if (errno != EINTR) SleepMs(10);
      continue;
    }
    if (fds[1].revents & POLLIN) s.DrainWake();
    if (!running_) break;

    const short ev = fds[0].revents;
    if (ev & POLLNVAL) {
      MarkLost();
      break;
    }
    if (ev & POLLOUT) {
      std::lock_guard<std::mutex> guard(s.txLock);
      s.FlushPending();
    }
    if (ev & (POLLIN | POLLHUP | POLLERR)) {
      const std::uint64_t before = bytesRead_;
      OnCommEvent(kEvRxChar);
      if (deviceLost_) break;
      // A hang-up that brings no bytes is final: stop rather than spin.
      if ((ev & (POLLHUP | POLLERR)) && bytesRead_ == before) {
        MarkLost();
        break;
      }
    }
  }
  return 0;
}

}  // namespace velm

#endif  // !_WIN32

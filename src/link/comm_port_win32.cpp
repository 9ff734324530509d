// The serial port on Windows: overlapped I/O, a reader thread that waits for
// line events, and SetCommMask(handle, 0) to end that wait when closing.
#ifdef _WIN32

#include <windows.h>
#include <process.h>

#include <cstdio>
#include <list>
#include <vector>

#include "link/comm_port.h"

namespace velm {

struct CommPort::System {
  HANDLE handle = INVALID_HANDLE_VALUE;
  DCB dcb{};
  COMMTIMEOUTS timeouts{};
  HANDLE reader = nullptr;
  unsigned readerId = 0;
  HANDLE readerStop = nullptr;
  OVERLAPPED readOv{};
  OVERLAPPED writeOv{};
  OVERLAPPED waitOv{};
  DWORD waitEvents = 0;

  // Overlapped writes are not awaited: each keeps its bytes and its own
  // OVERLAPPED record here until the driver reports it done.
  struct PendingWrite {
    OVERLAPPED ov{};
    std::vector<std::uint8_t> bytes;
  };
  std::list<PendingWrite> writes;

  enum class WaitResult { kEvents, kStopped, kRefused, kFailed };

  // Waits for line events together with the stop event. The driver writes
  // the events into `waitEvents` when its wait completes; that word and the
  // OVERLAPPED record live here, not on the reader's stack, so a wait the
  // driver is slow to give up never writes into memory that has gone.
  WaitResult WaitForEvents(DWORD* events) {
    ResetEvent(waitOv.hEvent);
    waitEvents = 0;
    if (!WaitCommEvent(handle, &waitEvents, &waitOv)) {
      if (GetLastError() != ERROR_IO_PENDING) {
        DWORD errors = 0;
        COMSTAT stat{};
        return ClearCommError(handle, &errors, &stat) ? WaitResult::kRefused
                                                      : WaitResult::kFailed;
      }
      HANDLE both[2] = {waitOv.hEvent, readerStop};
      const DWORD woke = WaitForMultipleObjects(2, both, FALSE, INFINITE);
      if (woke != WAIT_OBJECT_0) {
        // A new event mask ends a pending wait, and so does cancelling it;
        // the wait is given a moment to finish. One that does not is ended
        // by closing the handle.
        SetCommMask(handle, 0);
        CancelIoEx(handle, &waitOv);
        if (WaitForSingleObject(waitOv.hEvent, 200) == WAIT_OBJECT_0) {
          DWORD unused = 0;
          GetOverlappedResult(handle, &waitOv, &unused, FALSE);
        }
        return WaitResult::kStopped;
      }
      DWORD unused = 0;
      if (!GetOverlappedResult(handle, &waitOv, &unused, FALSE)) return WaitResult::kFailed;
    }
    *events = waitEvents;
    return WaitResult::kEvents;
  }

  // Reads `n` bytes the driver already holds; false when the read failed.
  bool ReadNow(std::uint8_t* into, DWORD n, DWORD* got) {
    *got = 0;
    ResetEvent(readOv.hEvent);
    if (ReadFile(handle, into, n, got, &readOv)) return true;
    if (GetLastError() != ERROR_IO_PENDING) return false;
    return GetOverlappedResult(handle, &readOv, got, TRUE) != FALSE;
  }

  void ReapWrites() {
    for (auto it = writes.begin(); it != writes.end();) {
      DWORD done = 0;
      if (GetOverlappedResult(handle, &it->ov, &done, FALSE) ||
          GetLastError() != ERROR_IO_INCOMPLETE) {
        CloseHandle(it->ov.hEvent);
        it = writes.erase(it);
      } else {
        ++it;
      }
    }
  }
};

CommPort::CommPort() : sys_(std::make_unique<System>()) {
  sys_->dcb.DCBlength = sizeof(DCB);
  sys_->readerStop = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  sys_->readOv.hEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  sys_->writeOv.hEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  sys_->waitOv.hEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);
}

CommPort::~CommPort() {
  Close(500);
  for (HANDLE h : {sys_->readerStop, sys_->readOv.hEvent, sys_->writeOv.hEvent,
                   sys_->waitOv.hEvent}) {
    if (h) CloseHandle(h);
  }
  ClearReceiveQueue();
}

void CommPort::SetDevice(int portNumber, const std::string& deviceName) {
  portNumber_ = portNumber;
  if (!deviceName.empty()) {
    deviceName_ = deviceName;
  } else {
    char name[64];
    std::snprintf(name, sizeof name, "\\\\.\\COM%d", portNumber);
    deviceName_ = name;
  }
}

bool CommPort::IsOpen() const { return sys_->handle != INVALID_HANDLE_VALUE; }

bool CommPort::HasReader() const { return sys_->reader != nullptr; }

bool CommPort::Open() {
  if (IsOpen()) Close(500);
  lastError_ = 0;
  // Nothing of an earlier session may feed this one.
  ClearReceiveQueue();
  DWORD flags = FILE_ATTRIBUTE_NORMAL;
  if (options_ & kOverlapped) flags |= FILE_FLAG_OVERLAPPED;
  sys_->handle = CreateFileA(deviceName_.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                             OPEN_EXISTING, flags, nullptr);
  if (!IsOpen()) lastError_ = static_cast<int>(GetLastError());
  deviceLost_ = false;
  return IsOpen();
}

bool CommPort::SetLine(const LineSettings& settings) {
  if (!IsOpen()) return false;
  DCB& dcb = sys_->dcb;
  dcb.DCBlength = sizeof(DCB);
  if (!GetCommState(sys_->handle, &dcb)) {
    lastError_ = static_cast<int>(GetLastError());
    return false;
  }
  dcb.BaudRate = settings.baud;
  dcb.Parity = static_cast<BYTE>(settings.parity);
  dcb.ByteSize = settings.dataBits;
  dcb.StopBits = static_cast<BYTE>(settings.stopBits);
  // The whole line state, not just the framing: whatever the port held
  // before (XON/XOFF from another program, say) would swallow or stop on
  // bytes that settings frames carry. Raw bytes, no flow control of any
  // kind, nothing replaced or dropped, DTR and RTS on.
  dcb.fBinary = TRUE;
  dcb.fParity = FALSE;
  dcb.fOutxCtsFlow = FALSE;
  dcb.fOutxDsrFlow = FALSE;
  dcb.fDtrControl = DTR_CONTROL_ENABLE;
  dcb.fDsrSensitivity = FALSE;
  dcb.fTXContinueOnXoff = TRUE;
  dcb.fOutX = FALSE;
  dcb.fInX = FALSE;
  dcb.fErrorChar = FALSE;
  dcb.fNull = FALSE;
  dcb.fRtsControl = RTS_CONTROL_ENABLE;
  dcb.fAbortOnError = FALSE;
  if (!SetCommState(sys_->handle, &dcb)) {
    lastError_ = static_cast<int>(GetLastError());
    return false;
  }
  lastError_ = 0;
  return true;
}

bool CommPort::Setup() {
  if (!IsOpen()) return false;
  if (!SetupComm(sys_->handle, 4096, 4096)) return false;
  COMMTIMEOUTS& t = sys_->timeouts;
  if (!GetCommTimeouts(sys_->handle, &t)) return false;
  t.ReadIntervalTimeout = 100;
  t.ReadTotalTimeoutMultiplier = 0;
  if (options_ & kOverlapped) {
    t.ReadTotalTimeoutConstant = 500;
    t.WriteTotalTimeoutMultiplier = 1;
    t.WriteTotalTimeoutConstant = 10000;
  } else {
    t.ReadTotalTimeoutConstant = 250;
    t.WriteTotalTimeoutMultiplier = 0;
    t.WriteTotalTimeoutConstant = 250;
  }
  if (!SetCommTimeouts(sys_->handle, &t)) return false;
  return PurgeComm(sys_->handle,
                   PURGE_TXABORT | PURGE_RXABORT | PURGE_TXCLEAR | PURGE_RXCLEAR) != FALSE;
}

unsigned __stdcall CommPort::ReaderEntry(void* port) {
  auto* self = static_cast<CommPort*>(port);
  unsigned result = static_cast<unsigned>(self->ReaderBody());
  _endthreadex(result);
  return result;
}

bool CommPort::StartThreads(unsigned extraOptions) {
  if (sys_->reader) return false;
  running_ = true;
  if (extraOptions != 0) options_ |= extraOptions;
  if (!(options_ & kRunReader)) return true;
  ResetEvent(sys_->readerStop);
  unsigned flags = (options_ & kStartSuspended) ? CREATE_SUSPENDED : 0;
  uintptr_t h = _beginthreadex(nullptr, 0, &CommPort::ReaderEntry, this, flags, &sys_->readerId);
  if (h == 0) {
    running_ = false;
    return false;
  }
  sys_->reader = reinterpret_cast<HANDLE>(h);
  if (options_ & kHighPriority) SetThreadPriority(sys_->reader, THREAD_PRIORITY_ABOVE_NORMAL);
  return true;
}

bool CommPort::StopThreads(unsigned timeoutMs) {
  if (!sys_->reader) return false;
  running_ = false;
  // The reader waits on the stop event beside its I/O, so it ends at once;
  // a thread started suspended has to run to see it. A thread is never
  // killed: killed inside the receive queue's lock, or with a wait of the
  // driver still writing into its stack, it would take the process along.
  SetEvent(sys_->readerStop);
  ResumeThread(sys_->reader);
  if (WaitForSingleObject(sys_->reader, timeoutMs) != WAIT_OBJECT_0) {
    // Stuck in a driver call after all: cancel every call on the handle,
    // which ends it.
    CancelIoEx(sys_->handle, nullptr);
    WaitForSingleObject(sys_->reader, INFINITE);
  }
  CloseHandle(sys_->reader);
  sys_->reader = nullptr;
  return true;
}

void CommPort::Close(unsigned timeoutMs) {
  if (!IsOpen()) return;
  StopThreads(timeoutMs);
  if (options_ & (kFlushOnClose | kDrainOnClose)) FlushFileBuffers(sys_->handle);
  PurgeComm(sys_->handle, PURGE_TXABORT | PURGE_RXABORT | PURGE_TXCLEAR | PURGE_RXCLEAR);
  CancelIoEx(sys_->handle, nullptr);
  // A cancelled write still owns its bytes and its OVERLAPPED record until
  // the driver has let go of them.
  for (auto& w : sys_->writes) {
    DWORD done = 0;
    GetOverlappedResult(sys_->handle, &w.ov, &done, TRUE);
    CloseHandle(w.ov.hEvent);
  }
  sys_->writes.clear();
  CloseHandle(sys_->handle);
  sys_->handle = INVALID_HANDLE_VALUE;
}

int CommPort::Write(const std::uint8_t* bytes, std::size_t n) {
  if (!IsOpen() || n == 0 || bytes == nullptr) return 0;
  // A line error is cleared so the driver goes on; what is queued to send
  // stays queued (it was counted as written, and a receive error is no
  // reason to drop it).
  DWORD errors = 0;
  COMSTAT stat{};
  ClearCommError(sys_->handle, &errors, &stat);
  if (options_ & kOverlapped) {
    sys_->ReapWrites();
    auto& w = sys_->writes.emplace_back();
    w.bytes.assign(bytes, bytes + n);
    w.ov.hEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    DWORD written = 0;
    if (WriteFile(sys_->handle, w.bytes.data(), static_cast<DWORD>(n), &written, &w.ov) ||
        GetLastError() == ERROR_IO_PENDING) {
      bytesWritten_ += n;
      Tap(TrafficDirection::kSent, bytes, n);
      return static_cast<int>(n);
    }
    CloseHandle(w.ov.hEvent);
    sys_->writes.pop_back();
    return 0;
  }
  DWORD written = 0;
  if (!WriteFile(sys_->handle, bytes, static_cast<DWORD>(n), &written, nullptr)) return 0;
  bytesWritten_ += written;
  Tap(TrafficDirection::kSent, bytes, written);
  return static_cast<int>(written);
}

std::size_t CommPort::Read(std::uint8_t* destination, std::size_t n) {
  if (!IsOpen() || destination == nullptr || n == 0) return 0;
  DWORD errors = 0;
  COMSTAT stat{};
  if (ClearCommError(sys_->handle, &errors, &stat) && errors != 0) {
    PurgeComm(sys_->handle, PURGE_RXABORT);
  }
  DWORD got = 0;
  if (options_ & kOverlapped) {
    ResetEvent(sys_->readOv.hEvent);
    if (!ReadFile(sys_->handle, destination, static_cast<DWORD>(n), &got, &sys_->readOv)) {
      if (GetLastError() != ERROR_IO_PENDING) return 0;
      while (!GetOverlappedResult(sys_->handle, &sys_->readOv, &got, TRUE)) {
        if (GetLastError() != ERROR_IO_INCOMPLETE) return 0;
      }
    }
  } else if (!ReadFile(sys_->handle, destination, static_cast<DWORD>(n), &got, nullptr)) {
    return 0;
  }
  bytesRead_ += got;
  Tap(TrafficDirection::kReceived, destination, got);
  return got;
}

bool CommPort::ReceiveIntoQueue() {
  DWORD errors = 0;
  COMSTAT stat{};
  if (!ClearCommError(sys_->handle, &errors, &stat)) {
    MarkLost();
    return false;
  }
  const DWORD waiting = stat.cbInQue;
  if (!(options_ & kReceiveQueue)) {
    if (waiting > 0) WakeOwner();
    return true;
  }
  if (waiting == 0) return true;
  // Exactly what is waiting: asking for more would sit out the interval
  // timeout for bytes that are not coming. The read runs without the lock,
  // into a buffer of its own, and is appended afterwards.
  std::vector<std::uint8_t> buffer(waiting);
  DWORD got = 0;
  if (!sys_->ReadNow(buffer.data(), waiting, &got)) {
    if (running_) MarkLost();
    return false;
  }
  if (got == 0) return true;  // nothing to tell anybody
  bytesRead_ += got;
  Tap(TrafficDirection::kReceived, buffer.data(), got);
  {
    std::lock_guard<std::mutex> guard(receiveQueue_.Lock());
    receiveQueue_.Append(buffer.data(), got);
    BoundReceiveQueue();
  }
  // The driver has gathered the burst already (the reader waits 10 ms for
  // bytes that keep coming): the owner is woken once for it.
  WakeOwner();
  return true;
}

void CommPort::OnCommEvent(std::uint32_t events) {
  if ((events & kEvRxChar) && !(options_ & kRunWriter)) ReceiveIntoQueue();
  // The modem lines, breaks and line errors are not the owner's business:
  // the unit's link carries only bytes. A break is cleared so the line goes
  // on; an error is cleared by the next status call.
  if (events & kEvBreak) ClearCommBreak(sys_->handle);
}

int CommPort::ReaderBody() {
  if (!IsOpen()) return 1;
  // Line events are waited for where the driver offers the wait; where it
  // refuses it (some drivers cannot watch the modem lines) the queue is
  // looked at every 10 ms instead.
  bool waits = SetCommMask(sys_->handle, kEventMask) != FALSE;
  while (running_) {
    DWORD errors = 0;
    COMSTAT stat{};
    if (!ClearCommError(sys_->handle, &errors, &stat)) {
      // The device has gone (a USB adapter pulled out, the far end hung up):
      // whatever the error, the line is of no more use.
      MarkLost();
      break;
    }
    if (stat.cbInQue > 0) {
      // Bytes already waiting belong to a burst still arriving: give it
      // 10 ms to complete, then read it whole.
      if (WaitForSingleObject(sys_->readerStop, 10) == WAIT_OBJECT_0) break;
      if (!ReceiveIntoQueue()) break;
      continue;
    }
    if (!waits) {
      if (WaitForSingleObject(sys_->readerStop, 10) == WAIT_OBJECT_0) break;
      continue;
    }
    DWORD events = 0;
    const System::WaitResult r = sys_->WaitForEvents(&events);
    if (r == System::WaitResult::kStopped) break;
    if (r == System::WaitResult::kRefused) {
      // Refused while the line itself still answers: no wait on this
      // driver. The next status call tells whether the line is gone.
      waits = false;
      continue;
    }
    if (r == System::WaitResult::kFailed) {
      MarkLost();
      break;
    }
    if (events != 0) OnCommEvent(events);
  }
  return 0;
}

}  // namespace velm

#endif  // _WIN32

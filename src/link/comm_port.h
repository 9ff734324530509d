// The one serial port of the process: opens the device, sets the line, runs a
// reader thread that keeps what it reads in a receive queue, and wakes the
// port's owner once per burst of bytes and when the device goes away.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "link/byte_queue.h"
#include "link/port_waker.h"
#include "link/traffic_tap.h"

namespace velm {

// Framing of the serial line. The numbers are those the Windows line state
// uses, so they pass through unchanged there.
enum class Parity : std::uint8_t { kNone = 0, kOdd = 1, kEven = 2, kMark = 3, kSpace = 4 };
enum class StopBits : std::uint8_t { kOne = 0, kOneAndHalf = 1, kTwo = 2 };

struct LineSettings {
  std::uint32_t baud = 9600;
  Parity parity = Parity::kNone;
  std::uint8_t dataBits = 8;
  StopBits stopBits = StopBits::kOne;
};

// The unit's line: 9600 baud, 8 data bits, no parity, one stop bit.
inline constexpr LineSettings kUnitLine{9600, Parity::kNone, 8, StopBits::kOne};

class CommPort {
 public:
  enum Option : unsigned {
    kRunReader = 0x01,
    kOverlapped = 0x02,
    kReceiveQueue = 0x04,
    kTransmitQueue = 0x08,
    kRunWriter = 0x10,
    kRunWatch = 0x20,
    kStartSuspended = 0x40,
    kHighPriority = 0x80,
    kFlushOnClose = 0x100,
    kDrainOnClose = 0x200,
  };

  // Line events the reader reacts to (the received-bytes event is the one
  // every platform raises).
  enum Event : std::uint32_t {
    kEvRxChar = 0x0001,
    kEvRxFlag = 0x0002,
    kEvTxEmpty = 0x0004,
    kEvCts = 0x0008,
    kEvDsr = 0x0010,
    kEvRlsd = 0x0020,
    kEvBreak = 0x0040,
    kEvErr = 0x0080,
    kEvRing = 0x0100,
  };
  static constexpr std::uint32_t kEventMask = 0x1FD;

  CommPort();
  virtual ~CommPort();
  CommPort(const CommPort&) = delete;
  CommPort& operator=(const CommPort&) = delete;

  unsigned Options() const { return options_; }
  void AddOptions(unsigned options) { options_ |= options; }

  // On Windows the device name is built from the port number when none is
  // given; elsewhere it is the device path.
  void SetDevice(int portNumber, const std::string& deviceName = {});
  int PortNumber() const { return portNumber_; }
  const std::string& DeviceName() const { return deviceName_; }

  // Each step of opening keeps the error it met: LastError() is its errno
  // (or the system's error code on Windows), 0 after a step that worked.
  // One program per port: a device another holds fails Open() at once
  // with EBUSY (on POSIX, the device's advisory lock or its exclusive flag).
  virtual bool Open();
  bool SetLine(const LineSettings& line);
  virtual bool Setup();
  bool StartThreads(unsigned extraOptions);
  bool StopThreads(unsigned timeoutMs);
  virtual void Close(unsigned timeoutMs);
  // Closes as Close does, after what was written has gone out on the line
  // (as kDrainOnClose does for every close): a last word to the device is
  // not thrown away with the queue.
  void CloseAfterSending(unsigned timeoutMs);
  bool IsOpen() const;
  int LastError() const { return lastError_; }

  // From now on the reader wakes `waker` (none: nullptr) when bytes have
  // arrived or the device is gone; once this returns, no call into the
  // earlier waker is under way or to come. A burst of bytes wakes it once:
  // at once when the event byte arrives (the last byte of every frame of
  // the unit), else when the line has been quiet a moment or bytes have
  // been held for kMaxHoldMs.
  void SetWaker(PortWaker* waker);
  // May change while the reader runs; it takes effect from its next read.
  void SetEventByte(int byte) { eventByte_.store(byte); }  // -1: none
  // The owner is about to take what waits: the next arrival wakes it again.
  void Rearm() { wakePending_.store(false); }
  static constexpr int kQuietGapMs = 3;
  static constexpr int kMaxHoldMs = 50;

  // Every byte written or read goes to `tap` (none: nullptr). Once this
  // returns, the earlier tap is no longer called.
  void SetTrafficTap(TrafficTap* tap);

  // Writes go out without waiting; the port keeps its own copy of what the
  // driver has not taken yet. Returns the bytes accepted, 0 when closed.
  int Write(const std::uint8_t* bytes, std::size_t n);
  // Reads the device directly, waiting as long as the line timeouts allow.
  std::size_t Read(std::uint8_t* destination, std::size_t n);
  // From the receive queue when the port keeps one, else from the device.
  std::size_t ReadBuffered(std::uint8_t* destination, std::size_t n);

  ByteQueue& ReceiveQueue() { return receiveQueue_; }
  // The receive queue never holds more than this: when nobody takes the
  // bytes (a window that does not read the link), the oldest are dropped.
  static constexpr std::uint32_t kReceiveLimit = 64 * 1024;
  std::uint64_t DroppedBytes() const { return droppedBytes_.load(); }

  // Set once the reader found the device gone; cleared by the next Open.
  bool DeviceLost() const { return deviceLost_.load(); }
  bool HasReader() const;
  std::uint64_t BytesWritten() const { return bytesWritten_.load(); }
  std::uint64_t BytesRead() const { return bytesRead_.load(); }

 protected:
  // Wakes the owner unless a wake is already pending.
  void WakeOwner();
  virtual void OnCommEvent(std::uint32_t events);

 private:
  struct System;       // what the platform needs: handles, thread, wake-up
  struct Line;         // the open device and what its reader works on (POSIX)
  struct ReaderStart;  // what a new reader thread is handed (POSIX)


  void ClearReceiveQueue();
  void Tap(TrafficDirection direction, const std::uint8_t* bytes, std::size_t n);
  void BoundReceiveQueue();  // caller holds the queue's lock
  void MarkLost();
#ifdef _WIN32
  static unsigned __stdcall ReaderEntry(void* port);
#else
  static void* ReaderEntry(void* port);
#endif

#ifndef _WIN32
  int ReaderBody(Line& line);
  // false: the device is gone. `eventByte` tells whether the event byte
  // was among the bytes read.
  bool ReceiveIntoQueue(Line& line, bool& eventByte);
#else
  int ReaderBody();
  bool ReceiveIntoQueue();  // false: the device is gone
#endif

  unsigned options_ = kRunReader | kOverlapped;
  int portNumber_ = 0;
  std::string deviceName_;
  ByteQueue receiveQueue_{1024};
  ByteQueue transmitQueue_{1024};
  std::atomic<std::uint64_t> bytesWritten_{0};
  std::atomic<std::uint64_t> bytesRead_{0};
  std::atomic<std::uint64_t> droppedBytes_{0};
  int lastError_ = 0;
  std::atomic<bool> running_{false};
  std::atomic<bool> deviceLost_{false};
  std::atomic<bool> wakePending_{false};
  std::mutex wakerLock_;  // held while the waker is called
  PortWaker* waker_ = nullptr;
  std::atomic<int> eventByte_{-1};
  std::atomic<TrafficTap*> tap_{nullptr};
  std::mutex tapLock_;  // held while the tap is called
  std::unique_ptr<System> sys_;
};

}  // namespace velm

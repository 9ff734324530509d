// First-in first-out byte store in a chain of heap blocks: the port's
// receive queue and its queue of bytes still to send.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>

namespace velm {

class ByteQueue {
 public:
  explicit ByteQueue(std::size_t minimumBlockSize = 1024);
  virtual ~ByteQueue();
  ByteQueue(const ByteQueue&) = delete;
  ByteQueue& operator=(const ByteQueue&) = delete;

  // Append and Take do not lock: a caller sharing the queue with another
  // thread holds Lock() around them. Count locks by itself.
  void Append(const std::uint8_t* bytes, std::size_t n);
  std::size_t Take(std::uint8_t* destination, std::size_t n);  // destination may be null
  std::uint32_t Count() const;
  // The count for a caller that already holds Lock().
  std::uint32_t UnlockedCount() const { return count_; }
  void Clear();

  // Room for at least n bytes at the tail, for reading straight into the
  // queue; Commit(k) then adds the k bytes actually written there.
  std::uint8_t* Reserve(std::size_t n);
  void Commit(std::size_t n);

  std::mutex& Lock() const { return lock_; }
  std::size_t MinimumBlockSize() const { return minimumBlockSize_; }

  // For inspection in tests: number of blocks and the tail's capacity.
  std::size_t BlockCount() const;
  std::size_t TailCapacity() const;

 private:
  struct Block {
    std::size_t read = 0;
    std::size_t write = 0;
    std::size_t capacity = 0;
    Block* next = nullptr;
    std::unique_ptr<std::uint8_t[]> data;
  };
  Block* NewBlock(std::size_t capacity);

  Block* head_ = nullptr;
  Block* tail_ = nullptr;
  std::uint32_t count_ = 0;
  std::size_t minimumBlockSize_;
  mutable std::mutex lock_;
};

}  // namespace velm

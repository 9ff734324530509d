/*
 * Keeps bytes in a singly linked chain of heap blocks. Append and Commit write at the tail, and
 * Take reads from the head and frees the blocks it empties. count_ is the total held. In each
 * block, read ≤ write ≤ capacity. Only Count takes the mutex; every other member relies on the
 * caller holding Lock().
 */
#include "link/byte_queue.h"

#include <algorithm>
#include <cstring>

namespace velm {

ByteQueue::ByteQueue(std::size_t minimumBlockSize)
    : minimumBlockSize_(minimumBlockSize ? minimumBlockSize : 1) {}

ByteQueue::~ByteQueue() { Clear(); }

ByteQueue::Block* ByteQueue::NewBlock(std::size_t capacity) {
  auto* b = new Block;
  b->capacity = capacity;
  b->data = std::make_unique<std::uint8_t[]>(capacity);
  if (tail_) {
    tail_->next = b;
  } else {
    head_ = b;
  }
  tail_ = b;
  return b;
}

void ByteQueue::Append(const std::uint8_t* bytes, std::size_t n) {
  if (n == 0 || !bytes) return;
  // Fill the free room of the tail first; the rest goes into one new block.
  if (tail_) {
    std::size_t room = tail_->capacity - tail_->write;
    std::size_t k = std::min(room, n);
    std::memcpy(tail_->data.get() + tail_->write, bytes, k);
    tail_->write += k;
    bytes += k;
    count_ += static_cast<std::uint32_t>(k);
    n -= k;
  }
  if (n == 0) return;
  // With a minimum of 1024, appending 3000 bytes to a tail with 100 free puts 100 bytes there and
  // the other 2900 in one new 2900-byte block. A 10-byte remainder would get a 1024-byte block
  // instead.
  Block* b = NewBlock(std::max(n, minimumBlockSize_));
  std::memcpy(b->data.get(), bytes, n);
  b->write = n;
  count_ += static_cast<std::uint32_t>(n);
}

std::size_t ByteQueue::Take(std::uint8_t* destination, std::size_t n) {
  std::size_t taken = 0;
  while (head_ && taken < n) {
    Block* b = head_;
    std::size_t k = std::min(b->write - b->read, n - taken);
    if (destination) std::memcpy(destination + taken, b->data.get() + b->read, k);
    b->read += k;
    taken += k;
    if (b->read < b->write) break;
    // An emptied block goes, except a small last block, which stays for reuse.
    if (b == tail_ && b->capacity <= 4 * minimumBlockSize_) {
      b->read = b->write = 0;
      break;
    }
    head_ = b->next;
    if (!head_) tail_ = nullptr;
    delete b;
  }
  count_ -= static_cast<std::uint32_t>(taken);
  return taken;
}

std::uint32_t ByteQueue::Count() const {
  std::lock_guard<std::mutex> guard(lock_);
  return count_;
}

void ByteQueue::Clear() {
  while (head_) {
    Block* next = head_->next;
    delete head_;
    head_ = next;
  }
  tail_ = nullptr;
  count_ = 0;
}

std::uint8_t* ByteQueue::Reserve(std::size_t n) {
  // This needs strictly more than n free bytes. Otherwise a new block is chained, and the old
  // tail's spare room is never written, since writes only go to the tail.
  if (tail_ && tail_->capacity - tail_->write > n) return tail_->data.get() + tail_->write;
  Block* b = NewBlock(std::max(n, minimumBlockSize_));
  return b->data.get();
}

void ByteQueue::Commit(std::size_t n) {
  if (!tail_) return;
  // Clamped to the tail's free room, so a k larger than the room Reserve gave cannot push write
  // past capacity.
  n = std::min(n, tail_->capacity - tail_->write);
  tail_->write += n;
  count_ += static_cast<std::uint32_t>(n);
}

std::size_t ByteQueue::BlockCount() const {
  std::size_t n = 0;
  for (Block* b = head_; b; b = b->next) ++n;
  return n;
}

std::size_t ByteQueue::TailCapacity() const { return tail_ ? tail_->capacity : 0; }

}  // namespace velm

/*
 * Checks the behaviour the tests expect from ByteQueue. Bytes come out in the order they went in,
 * across block boundaries. Take returns no more than is queued, and with a null destination it
 * discards bytes. An emptied queue keeps only a small last block. Reserve and Commit let a caller
 * write straight into the tail. When both sides hold the queue's own lock around each call, one
 * producer and one consumer lose no bytes.
 */
#include "link/byte_queue.h"

#include <gtest/gtest.h>

#include <numeric>
#include <thread>
#include <vector>

namespace velm {
namespace {

// Fills n bytes counting up from `from`, wrapping past 255, so Sequence(10) followed by
// Sequence(40, 10) equals Sequence(50).
std::vector<std::uint8_t> Sequence(std::size_t n, std::uint8_t from = 0) {
  std::vector<std::uint8_t> v(n);
  std::iota(v.begin(), v.end(), from);
  return v;
}

TEST(ByteQueue, KeepsOrderAcrossBlocks) {
  ByteQueue q(16);
  const auto a = Sequence(10);
  const auto b = Sequence(40, 10);
  q.Append(a.data(), a.size());
  EXPECT_EQ(q.BlockCount(), 1u);
  q.Append(b.data(), b.size());  // 6 fill the tail, 34 go into one new block
  EXPECT_EQ(q.BlockCount(), 2u);
  // The new block holds exactly the 34 left over (40 - 6), which is more than the 16-byte minimum.
  EXPECT_EQ(q.TailCapacity(), 34u);
  EXPECT_EQ(q.Count(), 50u);

  std::vector<std::uint8_t> out(50);
  // Taking 7 and then 43 crosses the boundary between the first 16-byte block and the second.
  EXPECT_EQ(q.Take(out.data(), 7), 7u);
  EXPECT_EQ(q.Take(out.data() + 7, 43), 43u);
  EXPECT_EQ(out, Sequence(50));
  EXPECT_EQ(q.Count(), 0u);
}

TEST(ByteQueue, TakeMoreThanQueuedReturnsWhatWasThere) {
  ByteQueue q(8);
  const auto a = Sequence(5);
  q.Append(a.data(), a.size());
  // The 0xEE filler shows that Take writes nothing past the 5 bytes it returns.
  std::vector<std::uint8_t> out(100, 0xEE);
  EXPECT_EQ(q.Take(out.data(), 100), 5u);
  EXPECT_EQ(q.Count(), 0u);
  EXPECT_EQ(out[4], 4);
  EXPECT_EQ(out[5], 0xEE);
  EXPECT_EQ(q.Take(out.data(), 1), 0u);
  // Discarding without a destination.
  q.Append(a.data(), a.size());
  EXPECT_EQ(q.Take(nullptr, 3), 3u);
  EXPECT_EQ(q.Count(), 2u);
}

TEST(ByteQueue, EmptiedQueueKeepsOnlyASmallLastBlock) {
  struct Case {
    std::size_t append;
    std::size_t blocksAfter;
  };
  // Minimum block size 16: a last block of up to 64 bytes stays for reuse.
  const Case cases[] = {{10, 1}, {64, 1}, {65, 0}, {500, 0}};
  // Each case starts from a fresh queue, so only that case's single append decides how many blocks
  // remain.
  for (const Case& c : cases) {
    ByteQueue q(16);
    const auto a = Sequence(c.append);
    q.Append(a.data(), a.size());
    q.Take(nullptr, c.append);
    EXPECT_EQ(q.BlockCount(), c.blocksAfter) << c.append;
    EXPECT_EQ(q.Count(), 0u);
    // And the queue goes on working either way.
    q.Append(a.data(), 3);
    std::uint8_t out[3];
    EXPECT_EQ(q.Take(out, 3), 3u);
    EXPECT_EQ(out[2], 2);
  }
}

TEST(ByteQueue, ReserveAndCommitReadStraightIntoTheTail) {
  ByteQueue q(16);
  const auto a = Sequence(4);
  q.Append(a.data(), a.size());
  std::uint8_t* into = q.Reserve(8);  // the tail has 12 free: room enough
  EXPECT_EQ(q.BlockCount(), 1u);
  into[0] = 4;
  into[1] = 5;
  // Only the 2 bytes written are committed, so the queue now holds 0..5.
  q.Commit(2);
  into = q.Reserve(100);  // not enough room: a new block of at least 100
  EXPECT_EQ(q.BlockCount(), 2u);
  EXPECT_GE(q.TailCapacity(), 100u);
  // Committing nothing leaves the new block empty: the Take of 10 below still returns only the 6
  // bytes queued.
  q.Commit(0);
  std::vector<std::uint8_t> out(6);
  EXPECT_EQ(q.Take(out.data(), 10), 6u);
  EXPECT_EQ(out, Sequence(6));
}

TEST(ByteQueue, LockedProducerAndConsumerLoseNothing) {
  ByteQueue q(64);
  constexpr int kRounds = 20000;
  std::thread producer([&] {
    for (int i = 0; i < kRounds; ++i) {
      std::uint8_t b[3] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i + 1),
                           static_cast<std::uint8_t>(i + 2)};
      // The producer and the consumer each hold q.Lock() around every call, and the test relies on
      // that for correctness.
      std::lock_guard<std::mutex> guard(q.Lock());
      q.Append(b, 3);
    }
  });
  std::vector<std::uint8_t> got;
  while (got.size() < 3u * kRounds) {
    // 97 is not a multiple of 3, so takes regularly split a 3-byte append between two reads.
    std::uint8_t buf[97];
    std::size_t k;
    {
      std::lock_guard<std::mutex> guard(q.Lock());
      k = q.Take(buf, sizeof buf);
    }
    got.insert(got.end(), buf, buf + k);
  }
  producer.join();
  for (int i = 0; i < kRounds; ++i) {
    // The first and third byte of each triple are checked; the casts wrap the same way the
    // producer's did.
    ASSERT_EQ(got[3 * i], static_cast<std::uint8_t>(i));
    ASSERT_EQ(got[3 * i + 2], static_cast<std::uint8_t>(i + 2));
  }
}

}  // namespace
}  // namespace velm

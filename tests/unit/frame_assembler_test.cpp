#include "link/frame_assembler.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/unit_frames.h"

namespace velm {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Frame(std::uint8_t command, std::size_t dataBytes) {
  return test::UnitFrame(10, command, 1, Bytes(dataBytes, 0x21));
}

struct Collector {
  std::vector<Bytes> bodies;
  FrameAssembler::Dispatch fn() {
    return [this](const std::uint8_t* b, std::size_t n) { bodies.emplace_back(b, b + n); };
  }
};

TEST(FrameAssembler, FramesAcrossBatchesAndSeveralInOne) {
  FrameAssembler a;
  Collector c;
  const Bytes settings = Frame(30, 78);
  ASSERT_EQ(settings.size(), 87u);
  // Split anywhere, the frame is still found once.
  for (std::size_t cut = 1; cut < settings.size(); cut += 13) {
    a.Feed(settings.data(), cut, c.fn());
    a.Feed(settings.data() + cut, settings.size() - cut, c.fn());
  }
  ASSERT_EQ(c.bodies.size(), 7u);
  EXPECT_EQ(c.bodies[0].size(), 83u);
  EXPECT_EQ(c.bodies[0][1], 30);

  // Two frames with padding between them in one batch.
  c.bodies.clear();
  Bytes two = Frame(20, 0);
  two.resize(90, 0);
  const Bytes status = Frame(40, 37);
  two.insert(two.end(), status.begin(), status.end());
  a.Feed(two.data(), two.size(), c.fn());
  ASSERT_EQ(c.bodies.size(), 2u);
  EXPECT_EQ(c.bodies[0].size(), 5u);
  EXPECT_EQ(c.bodies[1].size(), 42u);
}

TEST(FrameAssembler, HeaderInsideAFrameLosesItAndTheRestOfTheBatch) {
  FrameAssembler a;
  Collector c;
  Bytes batch = {0x7F, 0x2F, 1, 2, 0x7F, 0x2F};
  const Bytes good = Frame(20, 0);
  batch.insert(batch.end(), good.begin(), good.end());
  a.Feed(batch.data(), batch.size(), c.fn());
  EXPECT_TRUE(c.bodies.empty());
  EXPECT_EQ(a.State(), 0);
  // The next batch is read afresh.
  a.Feed(good.data(), good.size(), c.fn());
  EXPECT_EQ(c.bodies.size(), 1u);
}

TEST(FrameAssembler, OverlongFrameIsDroppedWithoutOverrun) {
  FrameAssembler a;
  Collector c;
  Bytes batch = {0x7F, 0x2F};
  batch.insert(batch.end(), 150, 0x33);  // neither trailer nor header
  batch.push_back(0x7E);
  batch.push_back(0x0E);
  a.Feed(batch.data(), batch.size(), c.fn());
  EXPECT_TRUE(c.bodies.empty());
  EXPECT_EQ(a.State(), 0);
  EXPECT_EQ(a.WritePosition(), 2u);

  // Exactly the largest frame that fits: 89 bytes after the header.
  Bytes largest = Frame(30, 82);
  ASSERT_EQ(largest.size(), 91u);
  a.Feed(largest.data(), largest.size(), c.fn());
  ASSERT_EQ(c.bodies.size(), 1u);
  EXPECT_EQ(c.bodies[0].size(), 87u);
}

}  // namespace
}  // namespace velm

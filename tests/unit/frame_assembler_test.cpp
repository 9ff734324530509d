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
    return [this](std::span<const std::uint8_t> b) { bodies.emplace_back(b.begin(), b.end()); };
  }
};

TEST(FrameAssembler, FramesAcrossBatchesAndSeveralInOne) {
  FrameAssembler a;
  Collector c;
  const Bytes settings = Frame(30, 78);
  ASSERT_EQ(settings.size(), 87u);
  // Split anywhere, the frame is still found once.
  for (std::size_t cut = 1; cut < settings.size(); cut += 13) {
    a.Feed({settings.data(), cut}, c.fn());
    a.Feed(std::span(settings).subspan(cut), c.fn());
  }
  ASSERT_EQ(c.bodies.size(), 7u);
  ASSERT_EQ(c.bodies[0].size(), 83u);
  EXPECT_EQ(c.bodies[0][1], 30);

  // Two frames with padding between them in one batch.
  c.bodies.clear();
  Bytes two = Frame(20, 0);
  two.resize(90, 0);
  const Bytes status = Frame(40, 37);
  two.insert(two.end(), status.begin(), status.end());
  a.Feed(two, c.fn());
  ASSERT_EQ(c.bodies.size(), 2u);
  EXPECT_EQ(c.bodies[0].size(), 5u);
  ASSERT_EQ(c.bodies[1].size(), 42u);
}

TEST(FrameAssembler, AHeaderInsideAFrameLosesOnlyThatFrame) {
  // A frame cut short by the next header: the broken one is lost, every
  // whole frame after it in the same batch is found.
  FrameAssembler a;
  Collector c;
  Bytes batch = {0x7F, 0x2F, 1, 2};
  const Bytes good = Frame(20, 0);
  const Bytes status = Frame(40, 37);
  batch.insert(batch.end(), good.begin(), good.end());
  batch.insert(batch.end(), status.begin(), status.end());
  a.Feed(batch, c.fn());
  ASSERT_EQ(c.bodies.size(), 2u);
  EXPECT_EQ(c.bodies[0], Bytes(good.begin() + 2, good.end() - 2));
  EXPECT_EQ(c.bodies[1][1], 40);
  EXPECT_EQ(a.CurrentState(), FrameAssembler::State::kIdle);
}

TEST(FrameAssembler, TrailerBytesInTheDataDoNotEndTheFrame) {
  // A status frame whose aileron word ends in 0x7E and whose elevator word
  // begins with 0x0E (3710, then 3800 at the centre).
  FrameAssembler a;
  Collector c;
  Bytes data(37, 0);
  data[0] = 0x0E;
  data[1] = 0x7E;
  data[2] = 0x0E;
  data[3] = 0xD8;
  Bytes frames = test::UnitFrame(10, 40, 1, data, true);
  // Then one with a byte broken on the way, and a whole one after it.
  Bytes broken = test::UnitFrame(10, 40, 1, Bytes(37, 0x21), true);
  broken[20] ^= 0x10;
  const Bytes ack = Frame(20, 0);
  frames.insert(frames.end(), broken.begin(), broken.end());
  frames.insert(frames.end(), ack.begin(), ack.end());
  for (std::size_t cut : {std::size_t{0}, std::size_t{6}, std::size_t{7}, frames.size()}) {
    c.bodies.clear();
    a.Feed({frames.data(), cut}, c.fn());
    a.Feed(std::span(frames).subspan(cut), c.fn());
    ASSERT_EQ(c.bodies.size(), 2u) << cut;
    ASSERT_EQ(c.bodies[0].size(), 42u);
    EXPECT_EQ(c.bodies[0][3], 0x0E);
    EXPECT_EQ(c.bodies[0][4], 0x7E);
    EXPECT_EQ(c.bodies[1][1], 20);
  }
}

TEST(FrameAssembler, OverlongFrameIsDroppedWithoutOverrun) {
  FrameAssembler a;
  Collector c;
  Bytes batch = {0x7F, 0x2F};
  batch.insert(batch.end(), 150, 0x33);  // neither trailer nor header
  batch.push_back(0x7E);
  batch.push_back(0x0E);
  a.Feed(batch, c.fn());
  EXPECT_TRUE(c.bodies.empty());
  EXPECT_EQ(a.CurrentState(), FrameAssembler::State::kIdle);
  EXPECT_EQ(a.WritePosition(), 2u);

  // Exactly the largest frame that fits: 89 bytes after the header.
  Bytes largest = Frame(30, 82);
  ASSERT_EQ(largest.size(), 91u);
  a.Feed(largest, c.fn());
  ASSERT_EQ(c.bodies.size(), 1u);
  ASSERT_EQ(c.bodies[0].size(), 87u);

  // An over-long run followed by a frame in the same batch: the frame is
  // still found.
  c.bodies.clear();
  Bytes runOn = {0x7F, 0x2F};
  runOn.insert(runOn.end(), 120, 0x44);
  const Bytes ack = Frame(20, 0);
  runOn.insert(runOn.end(), ack.begin(), ack.end());
  a.Feed(runOn, c.fn());
  ASSERT_EQ(c.bodies.size(), 1u);
  EXPECT_EQ(c.bodies[0][1], 20);
}

}  // namespace
}  // namespace velm

// The simulated unit is what every link test talks to; these pin down the
// answers the tests rely on.
#include "sim/sim_unit.h"

#include <gtest/gtest.h>

#include <vector>

#include "link/crc16.h"
#include "link/frame_codec.h"

namespace velm::sim {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Sets the mode on the caller's link, then builds into its transmit buffer. The tests pass one
// link to every call, so state kept in it carries from frame to frame; that is how the echoed
// counters run 1, 2, 3.
Bytes ToolFrame(std::uint8_t kind, std::uint8_t command, std::uint8_t mode, LinkVariables& link,
                const SettingsImage& image = {}) {
  link.LinkMode = mode;
  BuildFrame(kind, command, image, link);
  return Bytes(link.TransmitBuffer.begin(), link.TransmitBuffer.end());
}

// The unit's answers as the tool's extractor sees them, one frame a block.
std::vector<Bytes> Bodies(const Bytes& wire) {
  std::vector<Bytes> bodies;
  // Walks the wire in whole kWireFrameSize blocks. A trailing partial block is skipped, and a
  // block that fails extraction adds nothing, so the result can hold fewer bodies than blocks.
  for (std::size_t at = 0; at + kWireFrameSize <= wire.size(); at += kWireFrameSize) {
    // A fresh link for each block keeps one block's state out of the next.
    LinkVariables link;
    if (ExtractFrame(wire.data() + at, kWireFrameSize, link)) {
      // Only the first LastFrameLength bytes of the body are kept.
      bodies.emplace_back(link.LastFrameBody.begin(),
                          link.LastFrameBody.begin() + link.LastFrameLength);
    }
  }
  return bodies;
}

TEST(SimUnit, AnswersByLinkModeWithTheCounterEchoed) {
  SimUnit unit;
  LinkVariables link;
  Bytes out;
  // Queries in modes 30, 0 and 40 should draw a settings frame, an acknowledgement and a status
  // frame, in that order.
  const Bytes q30 = ToolFrame(0, 10, 30, link);
  unit.Receive(q30.data(), q30.size(), 0, out);
  const Bytes q0 = ToolFrame(0, 10, 0, link);
  unit.Receive(q0.data(), q0.size(), 0, out);
  const Bytes q40 = ToolFrame(0, 10, 40, link);
  unit.Receive(q40.data(), q40.size(), 0, out);
  // Each query is answered with exactly one wire block.
  ASSERT_EQ(out.size(), 3 * kWireFrameSize);

  const auto bodies = Bodies(out);
  ASSERT_EQ(bodies.size(), 3u);
  ASSERT_EQ(bodies[0].size(), 83u);
  EXPECT_EQ(bodies[0][1], kCmdSettings);
  EXPECT_EQ(bodies[0][2], 1);
  EXPECT_EQ(bodies[1][1], kCmdAck);
  EXPECT_EQ(bodies[1][2], 2);
  EXPECT_EQ(bodies[2][1], kCmdStatus);
  EXPECT_EQ(bodies[2][2], 3);
  for (const auto& b : bodies) EXPECT_TRUE(BodyPasses(b));
  EXPECT_EQ(StatusFirmwareVersion(bodies[2]), 400);
}

TEST(SimUnit, StreamsStatusWhileAskedAndStopsAfter) {
  SimUnit unit;
  LinkVariables link;
  Bytes out;
  const Bytes q40 = ToolFrame(0, 10, 40, link);
  unit.Receive(q40.data(), q40.size(), 0, out);
  out.clear();
  // The loop gives 101 ticks 10 ms apart, yet exactly 10 status frames are expected. Streaming is
  // paced by the time passed in, not by the number of ticks.
  for (double t = 0; t <= 1000; t += 10) unit.Tick(t, out);
  EXPECT_EQ(out.size() / kWireFrameSize, 10u);
  const auto bodies = Bodies(out);
  EXPECT_NE(StatusChannelWord(bodies[1], 0), StatusChannelWord(bodies[4], 0));  // the sticks move

  const Bytes q0 = ToolFrame(0, 10, 0, link);
  // A mode-0 query ends the stream; its acknowledgement is cleared before ticking again.
  unit.Receive(q0.data(), q0.size(), 1000, out);
  out.clear();
  for (double t = 1000; t <= 2000; t += 10) unit.Tick(t, out);
  EXPECT_TRUE(out.empty());
}

TEST(SimUnit, TakesSettingsAndControlRequests) {
  SimUnit unit;
  LinkVariables link;
  SettingsImage mine;
  mine[YawGain] = 77;
  mine[Condition] = 2;
  Bytes out;
  // Kind 30, command 30 is a settings frame. The condition in its image is not applied, so it
  // stays at 1.
  Bytes f = ToolFrame(30, 30, 0, link, mine);
  unit.Receive(f.data(), f.size(), 0, out);
  EXPECT_EQ(unit.Image()[YawGain], 77);
  EXPECT_EQ(unit.Condition(), 1);  // a settings frame does not carry the condition

  // Command 50 is a control frame. Its three control bytes each trigger one action, and this frame
  // also carries the image's condition of 2.
  link.ControlByte0 = kControlCollectiveZero;
  link.ControlByte2 = kControlStoreFailsafe;
  link.ControlByte3 = kControlOptimizeStart;
  f = ToolFrame(30, 50, 0, link, mine);
  unit.Receive(f.data(), f.size(), 0, out);
  EXPECT_EQ(unit.Condition(), 2);
  EXPECT_EQ(unit.Stats().failsafeStores, 1);
  EXPECT_EQ(unit.Stats().collectiveZeroRequests, 1);
  EXPECT_NE(unit.Image()[CollectiveCompZero], 0);
  EXPECT_TRUE(unit.OptimisationCheckRunning());

  // A frame that fails its check is not taken.
  f = ToolFrame(30, 30, 0, link, SettingsImage{});
  // One flipped bit at byte 80 spoils the frame's check, so the frame is counted as rejected and
  // its empty image is not taken.
  f[80] ^= 0x40;
  unit.Receive(f.data(), f.size(), 0, out);
  EXPECT_EQ(unit.Image()[YawGain], 77);
  EXPECT_EQ(unit.Stats().framesRejected, 1);
}

// XMODEM-CRC packet of 133 bytes: 0x01, the block number, its complement, 128 data bytes, then the
// CRC-16 of the data alone, high byte first.
Bytes Packet(std::uint8_t block, std::uint8_t fill) {
  Bytes p = {0x01, block, static_cast<std::uint8_t>(255 - block)};
  p.insert(p.end(), 128, fill);
  const std::uint16_t crc = Crc16Xmodem(p.data() + 3, 128);
  p.push_back(static_cast<std::uint8_t>(crc >> 8));
  p.push_back(static_cast<std::uint8_t>(crc & 0xFF));
  return p;
}

TEST(SimUnit, LoaderTakesAnXmodemTransfer) {
  SimUnit unit;
  Bytes out;
  // A 'd' puts the unit in its loader, which answers with 'C'.
  const std::uint8_t d = 'd';
  unit.Receive(&d, 1, 0, out);
  EXPECT_EQ(out, Bytes{'C'});
  EXPECT_TRUE(unit.InLoader());
  unit.Receive(&d, 1, 10, out);  // a quick repeat is not answered again
  EXPECT_EQ(out.size(), 1u);

  out.clear();
  Bytes p = Packet(1, 0xAA);
  unit.Receive(p.data(), p.size(), 20, out);
  p = Packet(2, 0x1A);
  // The flipped data bit breaks the CRC, so the reply is 0x15. The resent block 2 and the EOT each
  // get 0x06, giving 06 15 06 06.
  p[50] ^= 1;  // spoiled in transit
  unit.Receive(p.data(), p.size(), 30, out);
  p = Packet(2, 0x1A);
  unit.Receive(p.data(), p.size(), 40, out);
  const std::uint8_t eot = 0x04;
  unit.Receive(&eot, 1, 50, out);
  EXPECT_EQ(out, (Bytes{0x06, 0x15, 0x06, 0x06}));
  EXPECT_FALSE(unit.InLoader());
  // Two accepted blocks of 128 bytes make 256.
  ASSERT_EQ(unit.Firmware().size(), 256u);
  EXPECT_EQ(unit.Firmware()[0], 0xAA);
  EXPECT_EQ(unit.Firmware()[255], 0x1A);
}

TEST(SimUnit, LoaderFaults) {
  struct Case {
    const char* what;
    SimFaults faults;
    Bytes expected;
  };
  SimFaults nak;
  nak.nakAtPacket = 1;
  SimFaults cancel;
  cancel.cancelAtPacket = 1;
  SimFaults cancelAck = cancel;
  cancelAck.cancelAfterAck = true;
  SimFaults refuse;
  refuse.handshakeReply = 'X';
  SimFaults silent;
  silent.loaderSilent = true;
  // Each fault's reply to 'd' followed by block 1. With "refuse", 'X' replaces 'C' but the block
  // is still acknowledged; with "silent", no 'C' is sent at all.
  const Case cases[] = {
      {"nak", nak, {'C', 0x15}},         {"cancel", cancel, {'C', 0x18}},
      {"ack+cancel", cancelAck, {'C', 0x06, 0x18}}, {"refuse", refuse, {'X', 0x06}},
      {"silent", silent, {0x06}},
  };
  for (const Case& c : cases) {
    SimConfig config;
    config.faults = c.faults;
    SimUnit unit(config);
    Bytes out;
    const std::uint8_t d = 'd';
    unit.Receive(&d, 1, 0, out);
    const Bytes p = Packet(1, 0);
    unit.Receive(p.data(), p.size(), 1, out);
    EXPECT_EQ(out, c.expected) << c.what;
  }
}

TEST(SimUnit, RefusalsThatPassAndFirmwareThatForgetsTheSettings) {
  SimConfig config;
  // With nakOnceEvery = 2, blocks 2 and 4 are each refused once and taken on resend. After EOT the
  // factory reset replaces the RollGainP of 66.
  config.faults.nakOnceEvery = 2;
  config.factorySettingsAfterUpgrade = true;
  SimUnit unit(config);
  unit.Image()[RollGainP] = 66;
  Bytes out;
  const std::uint8_t d = 'd';
  unit.Receive(&d, 1, 0, out);
  double now = 10;
  // Blocks 2 and 4 are sent twice to match those refusals.
  for (int block : {1, 2, 2, 3, 4, 4}) {
    const Bytes p = Packet(static_cast<std::uint8_t>(block), static_cast<std::uint8_t>(block));
    unit.Receive(p.data(), p.size(), now, out);
    now += 10;
  }
  const std::uint8_t eot = 0x04;
  unit.Receive(&eot, 1, now, out);
  // Every second block refused once, then taken.
  EXPECT_EQ(out, (Bytes{'C', 0x06, 0x15, 0x06, 0x06, 0x15, 0x06, 0x06}));
  ASSERT_EQ(unit.Firmware().size(), 4 * 128u);
  // Block 4 was filled with 4s and starts at offset 3 * 128 = 384.
  EXPECT_EQ(unit.Firmware()[3 * 128], 4);
  EXPECT_EQ(unit.Image()[RollGainP], 80);  // the factory's
}

}  // namespace
}  // namespace velm::sim

/*
 * Exercises the frame codec: BuildFrame and SendFrame lay a settings image and the link's fields
 * into LinkVariables::TransmitBuffer, ExtractFrame copies the body of the first complete frame in
 * a received block into LastFrameBody and LastFrameLength, and DecodeFrame reads that body back
 * into a SettingsImage. The decode tests depend on that order, since DecodeFrame takes its input
 * only from the LinkVariables that ExtractFrame filled. Frames to decode are built with
 * test::UnitFrame, so each case changes one rule of the layout, the counter or the check byte.
 */
#include "link/frame_codec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/comm_port.h"
#include "support/unit_frames.h"

namespace velm {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Fills a whole image with base, base+1 and so on, so a byte moved by one position in a frame
// shows up as a wrong value; for base 3, index 0 holds 3 and index 31 holds 34.
Bytes SettingsData(std::uint8_t base) {
  Bytes data(kImageSize);
  for (std::size_t i = 0; i < kImageSize; ++i) data[i] = static_cast<std::uint8_t>(base + i % 50);
  return data;
}

TEST(SendFrame, QueryMatchesTheWorkedExample) {
  SettingsImage image;
  LinkVariables link;
  link.LinkMode = 30;
  EXPECT_EQ(BuildFrame(0, 10, image, link), 9u);
  // Traced: header 7F 2F, command 0x0A, counter 1 because TxCounter is raised before it is
  // written, LinkMode 30 as 0x1E, length 5 = 9 - 4, check 0x0A^0x01^0x1E^0x05 = 0x10, then the
  // trailer 7E 0E.
  const Bytes expected = {0x7F, 0x2F, 0x0A, 0x01, 0x1E, 0x05, 0x10, 0x7E, 0x0E};
  EXPECT_EQ(Bytes(link.TransmitBuffer.begin(), link.TransmitBuffer.begin() + 9), expected);
  // Nothing is written past the nine bytes of the query.
  for (std::size_t i = 9; i < kWireFrameSize; ++i) EXPECT_EQ(link.TransmitBuffer[i], 0) << i;
  EXPECT_TRUE(link.ReplyPending);
}

TEST(SendFrame, KindAndCommandChooseTheFrame) {
  struct Case {
    std::uint8_t kind, command;
    std::size_t n;
    std::uint8_t sentCommand;
  };
  // Kind 30 or 10 with command 30 gives the 87-byte frame, and with command 50 the 16-byte one;
  // any other pair, including kind 0 with command 30 or the unknown command 77, falls back to the
  // 9-byte frame sent as command 10.
  const Case cases[] = {
      {30, 30, 87, 30}, {10, 30, 87, 30}, {30, 50, 16, 50}, {10, 50, 16, 50},
      {0, 30, 9, 10},   {30, 77, 9, 10},  {0, 10, 9, 10},   {30, 10, 9, 10},
  };
  for (const Case& c : cases) {
    SettingsImage image;
    LinkVariables link;
    const std::size_t n = BuildFrame(c.kind, c.command, image, link);
    EXPECT_EQ(n, c.n) << int(c.kind) << "," << int(c.command);
    const auto& tx = link.TransmitBuffer;
    // Counted from the end, every frame has the same tail: command at n-7, counter, mode, the
    // length byte holding n-4, the check, then 7E 0E; for n = 87 the command sits at 80 and the
    // value 83 at 83.
    EXPECT_EQ(tx[n - 7], c.sentCommand);
    EXPECT_EQ(tx[n - 4], n - 4);
    std::uint8_t check = 0;
    // The check is the XOR of every byte from just after the header through the length byte.
    for (std::size_t i = 2; i <= n - 4; ++i) check ^= tx[i];
    EXPECT_EQ(tx[n - 3], check);
    EXPECT_EQ(tx[n - 2], 0x7E);
    EXPECT_EQ(tx[n - 1], 0x0E);
  }
}

TEST(SendFrame, SettingsAndControlPayloads) {
  SettingsImage image;
  // i*3-60 differs for each index, so a byte copied from the wrong slot would be caught.
  for (std::size_t i = 0; i < kImageSize; ++i) image[i] = static_cast<std::int8_t>(i * 3 - 60);
  image[Condition] = 2;
  LinkVariables link;
  link.LinkMode = 40;

  BuildFrame(30, 30, image, link);
  for (std::size_t i = 0; i < kImageSize; ++i) {
    // The settings frame copies the image from offset 2 on, but sends 0 in the Condition slot
    // whatever the image holds.
    const std::uint8_t want = i == Condition ? 0 : static_cast<std::uint8_t>(image[i]);
    EXPECT_EQ(link.TransmitBuffer[2 + i], want) << i;
  }
  EXPECT_EQ(link.TransmitBuffer[33], 0);
  // In the 87-byte frame LinkMode lands at n-5, just before the length byte.
  EXPECT_EQ(link.TransmitBuffer[82], 40);  // mode

  link.ControlByte0 = 101;
  link.ControlByte2 = 11;
  link.ControlByte3 = 102;
  // Command 50 carries seven payload bytes at offsets 2 to 8: ControlByte0, the image's Condition
  // value, ControlByte2, ControlByte3, then three zeros.
  BuildFrame(30, 50, image, link);
  const Bytes payload(link.TransmitBuffer.begin() + 2, link.TransmitBuffer.begin() + 9);
  EXPECT_EQ(payload, (Bytes{101, 2, 11, 102, 0, 0, 0}));
  // Offset 3 holds Condition here, not the counter as it does in the 9-byte frame.
  EXPECT_EQ(link.TransmitBuffer[3], 2);
}

TEST(SendFrame, CounterCountsUpAndWraps) {
  SettingsImage image;
  LinkVariables link;
  // From 254, the first send writes 255, the second wraps TxCounter to 0 and writes 0, and the
  // third writes 1; the closed port makes SendFrame return false, yet it still builds the frame
  // and sets ReplyPending.
  link.TxCounter = 254;
  CommPort closed;
  // Built all the same, but reported as not gone anywhere.
  EXPECT_FALSE(SendFrame(0, 10, image, link, closed));
  EXPECT_TRUE(link.ReplyPending);
  EXPECT_EQ(link.TransmitBuffer[3], 255);
  SendFrame(0, 10, image, link, closed);
  EXPECT_EQ(link.TxCounter, 0);
  EXPECT_EQ(link.TransmitBuffer[3], 0);
  SendFrame(0, 10, image, link, closed);
  EXPECT_EQ(link.TransmitBuffer[3], 1);
}

// Bytes before a 7F 2F header are skipped, even a stray trailer, and the first trailer after a
// header ends the frame; LastFrameLength counts only the body between them, 5 for a frame with no
// data.
TEST(ExtractFrame, FindsTheFirstCompleteFrame) {
  LinkVariables link;
  const Bytes first = test::UnitFrame(10, 20, 1, {});
  const Bytes second = test::UnitFrame(10, 30, 2, SettingsData(5));

  // Noise before, then two frames: the first counts.
  ASSERT_TRUE(ExtractFrame(test::Cat(test::Cat({0x00, 0x7E, 0x0E, 0x55}, first), second).data(),
                           first.size() + second.size() + 4, link));
  EXPECT_EQ(link.LastFrameLength, 5);
  // Body byte 1 holds UnitFrame's second argument, which shows which of the two frames was taken.
  EXPECT_EQ(link.LastFrameBody[1], 20);

  // A header, 20 bytes, another header and a frame: the second one counts.
  Bytes block = {0x7F, 0x2F};
  // A second header inside an unfinished frame starts the body again, so the 20 filler bytes are
  // not counted and the length is the 83 of the settings frame.
  block.insert(block.end(), 20, 0x33);
  block = test::Cat(block, second);
  ASSERT_TRUE(ExtractFrame(block.data(), block.size(), link));
  EXPECT_EQ(link.LastFrameLength, 83);
  EXPECT_EQ(link.LastFrameBody[1], 30);
}

TEST(ExtractFrame, IncompleteEmptyAndOverlongBlocksFindNothing) {
  LinkVariables link;
  const Bytes frame = test::UnitFrame(10, 20, 7, {});
  ASSERT_TRUE(ExtractFrame(frame.data(), frame.size(), link));
  // A copy of the body, used to show that the over-long frame below writes nothing into it.
  const auto kept = link.LastFrameBody;

  // Without its last trailer byte the frame is not complete, so nothing is found.
  EXPECT_FALSE(ExtractFrame(frame.data(), frame.size() - 1, link));  // trailer cut
  EXPECT_FALSE(ExtractFrame(nullptr, 0, link));
  Bytes trailerOnly = {0x7E, 0x0E, 0x7E, 0x0E};
  EXPECT_FALSE(ExtractFrame(trailerOnly.data(), trailerOnly.size(), link));

  // More than the body buffer after a header, then a trailer: dropped, and
  // nothing written past the buffer.
  Bytes longBlock = {0x7F, 0x2F};
  // A 200-byte body is more than LastFrameBody holds; the frame is dropped rather than cut, and
  // the scan goes on after its trailer, as the next check shows.
  longBlock.insert(longBlock.end(), 200, 0x11);
  longBlock.push_back(0x7E);
  longBlock.push_back(0x0E);
  EXPECT_FALSE(ExtractFrame(longBlock.data(), longBlock.size(), link));
  EXPECT_EQ(link.LastFrameBody, kept);

  // After an over-long frame the next one is still found.
  longBlock = test::Cat(longBlock, frame);
  EXPECT_TRUE(ExtractFrame(longBlock.data(), longBlock.size(), link));
  EXPECT_EQ(link.LastFrameLength, 5);
}

// Counter 9 matches TxCounter 9, so besides replacing every image byte the frame clears
// ReplyPending.
TEST(DecodeFrame, SettingsFrameReplacesTheWholeImage) {
  SettingsImage image;
  LinkVariables link;
  link.TxCounter = 9;
  link.ReplyPending = true;
  const Bytes data = SettingsData(3);
  const Bytes frame = test::UnitFrame(10, 30, 9, data);
  ASSERT_TRUE(ExtractFrame(frame.data(), frame.size(), link));
  DecodeFrame(link, image);
  for (std::size_t i = 0; i < kImageSize; ++i) {
    EXPECT_EQ(static_cast<std::uint8_t>(image[i]), data[i]) << i;  // byte 31 included
  }
  EXPECT_FALSE(link.ReplyPending);
}

TEST(DecodeFrame, CounterMismatchUpdatesButKeepsReplyPending) {
  SettingsImage image;
  LinkVariables link;
  link.TxCounter = 9;
  link.ReplyPending = true;
  // Counter 8 against TxCounter 9: the image is still taken from the frame, but ReplyPending stays
  // set because the counters differ.
  const Bytes frame = test::UnitFrame(30, 30, 8, SettingsData(1));
  ASSERT_TRUE(ExtractFrame(frame.data(), frame.size(), link));
  DecodeFrame(link, image);
  EXPECT_EQ(image[0], 1);
  EXPECT_TRUE(link.ReplyPending);
}

TEST(DecodeFrame, StatusFrameCarriesConditionVersionAndChannels) {
  SettingsImage image;
  LinkVariables link;
  // data[k] lands at body byte k+3; channel words are big-endian signed pairs from body byte 3 on,
  // while the version in body bytes 38-39 is little-endian: 0x90 + 0x01*256 = 400.
  Bytes data(37, 0);  // body bytes 3..39
  data[0] = 0x0E;     // channel 1: 0x0ED8 = 3800
  data[1] = 0xD8;
  data[2] = 0xFF;  // channel 2: 0xFFFE = -2
  data[3] = 0xFE;
  data[10] = 2;     // body byte 13: condition
  data[35] = 0x90;  // body bytes 38-39: 400, low byte first
  data[36] = 0x01;
  const Bytes frame = test::UnitFrame(10, 40, 0, data);
  ASSERT_TRUE(ExtractFrame(frame.data(), frame.size(), link));
  DecodeFrame(link, image);
  EXPECT_EQ(image[Condition], 2);
  const std::uint8_t* body = link.LastFrameBody.data();
  EXPECT_EQ(StatusFirmwareVersion({body, link.LastFrameLength}), 400);
  EXPECT_EQ(StatusChannelWord({body, link.LastFrameLength}, 0), 3800);
  EXPECT_EQ(StatusChannelWord({body, link.LastFrameLength}, 1), -2);
  // A 5-byte span cannot hold channel 2, which needs body bytes 5 and 6, so its word reads as 0.
  EXPECT_EQ(StatusChannelWord({body, 5}, 1), 0);  // too short a body
}

TEST(DecodeFrame, RejectedFramesChangeNothing) {
  struct Case {
    const char* what;
    Bytes frame;
  };
  Bytes badCheck = test::UnitFrame(10, 30, 0, SettingsData(7));
  badCheck[badCheck.size() - 3] ^= 1;
  Bytes badLength = test::UnitFrame(10, 30, 0, SettingsData(7));
  // Flipping bit 0 of both the length byte and the check keeps the XOR right, so only the wrong
  // length can reject this frame.
  badLength[badLength.size() - 4] ^= 1;
  badLength[badLength.size() - 3] ^= 1;  // check still right over the changed length
  // Kind 11 instead of 10, bodies of two bytes or fewer, and a settings frame too short for the
  // image are all refused.
  const Case cases[] = {
      {"bad check", badCheck},
      {"bad length", badLength},
      {"other type", test::UnitFrame(11, 30, 0, SettingsData(7))},
      {"two-byte body 2 2", {0x7F, 0x2F, 0x02, 0x02, 0x7E, 0x0E}},
      {"one-byte body", {0x7F, 0x2F, 0x01, 0x7E, 0x0E}},
      {"empty body", {0x7F, 0x2F, 0x7E, 0x0E}},
      // Passes the check but is far too short to hold the settings.
      {"short settings", test::UnitFrame(10, 30, 0, {1, 2, 3})},
  };
  for (const Case& c : cases) {
    SettingsImage image;
    LinkVariables link;
    link.ReplyPending = true;
    ExtractFrame(c.frame.data(), c.frame.size(), link);
    DecodeFrame(link, image);
    EXPECT_EQ(image, SettingsImage{}) << c.what;
    // The short settings frame is checked only for the image; its ReplyPending is not asserted.
    if (std::string(c.what) != "short settings") {
      EXPECT_TRUE(link.ReplyPending) << c.what;
    }
  }
}

}  // namespace
}  // namespace velm

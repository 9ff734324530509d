// Any answers from a unit's loader, in any pieces, against the firmware
// upgrade: it must end with one of its results, never write past a packet,
// and never send more packets than the image has.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "link/firmware_upgrade.h"

namespace {

struct Host : velm::UpgradeHost {
  void WriteToPort(std::span<const std::uint8_t> bytes) override {
    if (bytes.size() != 1 && bytes.size() != velm::kPacketSize) std::abort();
    written += bytes.size();
  }
  void ShowPacket(int number, int total) override {
    if (number < 1 || number > total) std::abort();
  }
  void SetProgress(int position) override {
    if (position < 0 || position > 100) std::abort();
  }
  std::size_t written = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  Host host;
  velm::FirmwareUpgrade upgrade(host, velm::UpgradeLimits{50, 1000, 300});
  // The first two bytes size the image (up to 4 KiB) and the answer pieces.
  const std::size_t imageSize = (static_cast<std::size_t>(data[0]) << 4) % 4097;
  const std::size_t piece = 1 + data[1] % 7;
  upgrade.Start(std::vector<std::uint8_t>(imageSize, 0x5A), 0);
  double now = 0;
  velm::UpgradeResult result = velm::UpgradeResult::kRunning;
  for (std::size_t at = 2; at < size && result == velm::UpgradeResult::kRunning; at += piece) {
    const std::size_t n = at + piece <= size ? piece : size - at;
    now += 10;
    result = upgrade.OnAnswer({data + at, n}, now);
    if (result == velm::UpgradeResult::kRunning) result = upgrade.OnTick(now);
  }
  while (result == velm::UpgradeResult::kRunning && upgrade.Running()) {
    result = upgrade.OnTick(now += 100);
  }
  if (upgrade.PacketsSent() > upgrade.Packets()) std::abort();
  return 0;
}

// A unit linked to the simulated unit over a real pseudo-terminal, its bytes
// taken on the test's thread as the window's event loop takes them, and
// everything the link tells recorded.
#pragma once

#include <gtest/gtest.h>

#include "link/unit.h"
#include "sim/sim_runner.h"
#include "support/pty_pair.h"

namespace velm::test {

class SimLink : public ::testing::Test {
 protected:
  // The simulated unit, holding RollGainP 66 (not its factory value, so that
  // a value taken from anywhere else shows).
  void StartSim(const sim::RunnerConfig& config = {}) {
    ASSERT_TRUE(runner.Start(config));
    runner.With([](sim::SimUnit& u) { u.Image()[RollGainP] = kSimRollGainP; });
  }
  // Connects as the connect button does and waits until the link is up.
  void ConnectUnit() {
    ASSERT_TRUE(unit.Connect(1, runner.Path()).ok());
    ASSERT_TRUE(driver.PumpUntil([&] { return unit.Connected(); }));
  }
  void StartAndConnect(const sim::RunnerConfig& config = {}) {
    ASSERT_NO_FATAL_FAILURE(StartSim(config));
    ASSERT_NO_FATAL_FAILURE(ConnectUnit());
  }

  // What the simulated unit holds and has counted.
  std::int8_t SimValue(ImageByte byte) {
    std::int8_t value = 0;
    runner.With([&](sim::SimUnit& u) { value = u.Image()[byte]; });
    return value;
  }
  sim::SimStats SimStats() {
    sim::SimStats stats;
    runner.With([&](sim::SimUnit& u) { stats = u.Stats(); });
    return stats;
  }
  void SimSilent(bool silent) {
    runner.With([&](sim::SimUnit& u) { u.Faults().silent = silent; });
  }
  // Waits until the simulated unit has taken `count` frames in all.
  bool SimTook(int count) {
    return driver.PumpUntil([&] { return SimStats().framesTaken >= count; });
  }

  static constexpr std::int8_t kSimRollGainP = 66;

  // In this order: the unit outlives the driver (its waker) and the
  // subscription; the simulated unit outlives them all.
  sim::SimRunner runner;
  Unit unit;
  UnitDriver driver{unit};
  EventLog log;
  Unit::Subscription subscription = unit.Subscribe(log);
};

}  // namespace velm::test

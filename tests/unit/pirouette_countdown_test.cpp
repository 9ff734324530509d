// The seconds the pirouette page counts down while the unit tilts the swash.
#include <gtest/gtest.h>

#include "models/pirouette_model.h"

namespace velm {
namespace {

TEST(PirouetteCountdown, WholeSecondsLeftRoundedUpAndNothingAfterForty) {
  struct Case {
    std::int64_t elapsedMs;
    int left;
  } cases[] = {
      {-5, 40},   {0, 40},    {1, 40},    {999, 40},  {1000, 39}, {1001, 39},
      {38999, 2}, {39000, 1}, {39999, 1}, {40000, 0}, {40001, 0}, {3600000, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PirouetteModel::SecondsLeft(c.elapsedMs), c.left) << c.elapsedMs << " ms";
  }
}

}  // namespace
}  // namespace velm

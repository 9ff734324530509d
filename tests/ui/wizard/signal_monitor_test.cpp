// The signal monitor page fed by the simulated unit.
#include <gtest/gtest.h>

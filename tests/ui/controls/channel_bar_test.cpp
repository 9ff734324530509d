// The channel bars.
#include <gtest/gtest.h>

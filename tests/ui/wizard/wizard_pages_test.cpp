// The receiver, mounting and servo type pages.
#include <gtest/gtest.h>

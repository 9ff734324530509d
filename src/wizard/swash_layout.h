// The swash layouts as the pages picture them: for a swash type, the top
// view of the plate and its caption. Types outside 1-5 show the
// mechanically mixed plate.
#pragma once

#include <cstdint>

namespace velm {

struct SwashLayout {
  unsigned picture;
  const char* caption;
};

SwashLayout SwashLayoutOf(int swashType);

}  // namespace velm

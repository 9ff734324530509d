// A contact sheet of pictures for looking at them: every picture (strips
// split into their frames, side by side) with its name and size, once on a
// mid-grey and once on a light background.
#pragma once

#include <QImage>
#include <vector>

#include "catalogue.h"

namespace velm::pictures {

// `zoom` enlarges every picture by a whole factor, pixels kept sharp.
QImage ContactSheet(const std::vector<NamedSet>& sets, int zoom);

}  // namespace velm::pictures

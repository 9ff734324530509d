// The airframe dialog's template (253).
#pragma once

#include "controls/framework/dialog_template.h"

namespace velm {

enum AirframeId {
  kIdAirframeExit = 1,
  kIdAirframeCancel = 2,
  kIdPlusQuad = 1073,
  kIdXQuad = 1074,
  kIdAeroplane = 1181,
  kIdDeltaWing = 1182,
};

const DialogTemplate& AirframeTemplate();

}  // namespace velm

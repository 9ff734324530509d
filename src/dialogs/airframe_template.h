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
  // The four outputs' trim bars and their up and down buttons.
  kIdTrimBar1 = 1191,
  kIdTrimBar2 = 1192,
  kIdTrimBar3 = 1193,
  kIdTrimBar4 = 1194,
  // Each output's trim as a number, beside its bar.
  kIdTrimValue1 = 1305,
  kIdTrimValue2 = 1306,
  kIdTrimValue3 = 1307,
  kIdTrimValue4 = 1308,
  kIdTrimUp1 = 1185,
  kIdTrimUp2 = 1186,
  kIdTrimUp3 = 1187,
  kIdTrimUp4 = 1190,
  kIdTrimDown1 = 1009,
  kIdTrimDown2 = 1189,
  kIdTrimDown3 = 1188,
  kIdTrimDown4 = 1023,
  // The seven direction buttons: four servos, then roll, pitch and yaw.
  kIdServo1Direction = 1174,
  kIdServo2Direction = 1175,
  kIdServo3Direction = 1020,
  kIdServo4Direction = 1021,
  kIdRollDirection = 1113,
  kIdPitchDirection = 1115,
  kIdYawDirection = 1114,
};

const DialogTemplate& AirframeTemplate();

}  // namespace velm

/*
 * Converts dialog units to pixels from each template font's base units.
 */
#include "controls/framework/dialog_template.h"

namespace velm {

BaseUnits BaseUnitsOf(TemplateFont font) {
  switch (font) {
    case TemplateFont::kSimSun10:
      return {7, 14};
    case TemplateFont::kTahoma10:
      return {7, 16};
    case TemplateFont::kSimSun12:
      return {8, 16};
    case TemplateFont::kSystem10:
      return {8, 16};
    case TemplateFont::kSimSun9:
      return {6, 12};
  }
  return {7, 14};
}

// Rounded to the nearest pixel, halves away from zero.
static int Scale(int v, int base, int div) {
  // Rounds half away from zero. Example: 5 horizontal units in kSimSun10 give 35, then (35+2)/4 =
  // 9 pixels, and -5 gives -9.
  const int n = v * base;
  return n >= 0 ? (n + div / 2) / div : -((-n + div / 2) / div);
}

int DluToPixelsX(int x, TemplateFont font) {
  return Scale(x, BaseUnitsOf(font).x, 4);
}

int DluToPixelsY(int y, TemplateFont font) {
  return Scale(y, BaseUnitsOf(font).y, 8);
}

}  // namespace velm

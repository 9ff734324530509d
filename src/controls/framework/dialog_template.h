// Dialog templates as data: a table of controls with numeric ids, placed in
// dialog units, built into widgets by DialogForm.
#pragma once

#include <QtGlobal>  // QT_TRANSLATE_NOOP marks template texts for lupdate
#include <cstddef>

namespace velm {

enum class ControlKind {
  kGroupBox,
  kLabel,
  kPushButton,
  kDefPushButton,
  kPngButton,  // an image button that draws itself
  kEdit,
  kComboDropDown,  // a list that drops down; tells its owner before it does
  kTrackBarVert,
  kTrackBarHorz,
  kCheckBox,
  kRadioButton,
  kIcon,  // a static picture: text holds the icon number
  kProgressBar,
  kTabControl,
};

enum ControlStyle : unsigned {
  kStyleCentre = 0x01,  // centred text
  kStyleRight = 0x02,   // right-aligned text
  kStyleAutoHScroll = 0x04,
  kStyleTicksBoth = 0x08,  // track bar: ticks on both sides
  kStyleHidden = 0x10,
  kStyleReadOnly = 0x20,
  kStyleDisabled = 0x40,
  kStyleNumber = 0x80,  // edit box takes digits only
};

struct ControlSpec {
  int id;  // -1 for labels and frames that nobody addresses
  ControlKind kind;
  const char* text;         // UTF-8, Chinese; translated in the "DialogTemplate" context
  int x, y, width, height;  // dialog units
  unsigned style = 0;
  // What a screen reader calls the control when its text does not say it
  // (a list, a bar or a picture button beside its own label), UTF-8.
  const char* accessibleName = nullptr;
};

// The fonts templates use, each with the base units that convert its dialog
// units to pixels: x_px = x * bx / 4, y_px = y * by / 8.
enum class TemplateFont { kSimSun10, kTahoma10, kSimSun12, kSystem10, kSimSun9 };

struct BaseUnits {
  int x, y;
};
BaseUnits BaseUnitsOf(TemplateFont font);
int DluToPixelsX(int x, TemplateFont font);
int DluToPixelsY(int y, TemplateFont font);

struct DialogTemplate {
  int id;
  const char* caption;  // UTF-8; empty for child forms
  TemplateFont font;
  int width, height;  // dialog units
  const ControlSpec* controls;
  std::size_t count;
};

}  // namespace velm

// The main form's template and the texts of its tips.
#pragma once

#include <array>
#include <utility>

#include "controls/framework/dialog_template.h"
#include "models/panel_model.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace velm {

class PngButton;
class DialogForm;
class DropDownComboBox;

enum MainFormId {
  kIdConnect = 1000,
  kIdWizard = 1001,
  kIdAdvanced = 1009,
  kIdResetMain = 1020,
  kIdResetTail = 1021,
  kIdFirmwareOpen = 1023,
  kIdFirmwareStart = 1024,
  kIdResetAll = 1164,
  kIdPortList = 1169,
  kIdVersion = 1207,
};

// The slider and the box of each panel value, in the panel's order.
struct PanelValueIds {
  int sliderId;
  int editId;
};
inline constexpr std::array<PanelValueIds, kPanelValueCount> kPanelValueIds = {{
    {1002, 1004},
    {1003, 1005},
    {1010, 1014},
    {1013, 1015},
    {1011, 1016},
    {1025, 1128},
    {1012, 1017},
}};
// The preset buttons, in the order of the presets.
inline constexpr std::array<int, kPresetCount> kPresetButtonIds = {1006, 1007, 1008, 1018, 1019};

const DialogTemplate& MainFormTemplate();

// The form's controls by name, bound once after the template is built.
struct MainFormControls {
  std::array<QSlider*, kPanelValueCount> sliders{};
  std::array<QLineEdit*, kPanelValueCount> edits{};
  std::array<PngButton*, kPresetCount> presets{};
  QPushButton* resetMain = nullptr;
  QPushButton* resetTail = nullptr;
  QPushButton* resetAll = nullptr;
  QPushButton* connect = nullptr;
  DropDownComboBox* ports = nullptr;
  QPushButton* wizard = nullptr;
  QPushButton* advanced = nullptr;
  QPushButton* firmwareOpen = nullptr;
  QPushButton* firmwareStart = nullptr;
  QLabel* version = nullptr;
};
MainFormControls BindMainForm(DialogForm& form);

// (control id, tip text) for every control that has a tip.
const std::pair<int, const char*>* MainFormTips(std::size_t* count);

}  // namespace velm

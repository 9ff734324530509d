// The skin: a Qt style sheet kept in the resources as "IDR_MYTYPE1" of type
// "MYTYPE". Start before the main window, one call per window with its type
// number, the slider call, and Stop when the main window closes.
#pragma once

#include <QPalette>
#include <QString>
#include <string>
#include <vector>

class QWidget;

namespace velm {

// The kinds of window the skin knows, by its own numbers.
inline constexpr int kSkinImageButton = 0;  // self-drawn picture buttons
inline constexpr int kSkinFailsafe = 208;   // the failsafe button
inline constexpr int kSkinSlider = 210;
inline constexpr int kSkinTabs = 214;       // tab controls
inline constexpr int kSkinDialog = 218;     // forms, dialogs and wizard pages

class SkinEngine {
 public:
  // Loads the skin and applies it to the whole application, with a light
  // palette of its own for what the sheet leaves to the palette (the
  // self-drawn controls, the file dialog's buttons); Stop gives the
  // desktop's palette back.
  bool Start(const char* resourceName, const char* resourceType);
  // Gives a window the look of its kind (one of the kSkin kinds above).
  void SkinWindow(QWidget* window, int type);
  // A further setting of a slider's look.
  void SkinSlider(QWidget* slider, int type, int a, int b, int c, int d);
  void Stop();

  bool Running() const { return running_; }
  // What was called, in order, for checking the order of the calls.
  const std::vector<std::string>& Calls() const { return calls_; }

 private:
  bool running_ = false;
  QString sheet_;
  QPalette desktopPalette_;
  std::vector<std::string> calls_;
};

}  // namespace velm

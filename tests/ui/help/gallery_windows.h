// The windows of the window gallery (tests/ui/gallery), each in the gallery's
// fixed state, made in the language installed when it is made: for tests
// that look at every window.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

#include "controls/framework/app_context.h"

class QWidget;

namespace velm::test {

class GalleryWindows {
 public:
  GalleryWindows();
  ~GalleryWindows();

  struct Window {
    QString name;  // the gallery's: "wizard_page_08", "advanced", ...
    std::function<std::unique_ptr<QWidget>()> make;
  };
  const std::vector<Window>& Windows() const { return windows_; }
  // The window of that name, made now; null for a name not in the gallery.
  std::unique_ptr<QWidget> Make(const QString& name) const;
  AppContext& Context() { return *context_; }

 private:
  std::unique_ptr<AppContext> context_;
  QTemporaryDir backups_;
  std::vector<Window> windows_;
};

}  // namespace velm::test

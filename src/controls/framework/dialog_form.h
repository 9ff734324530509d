// Builds a dialog template into widgets on a host widget and finds its
// controls by numeric id afterwards.
#pragma once

#include <QFont>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <vector>

#include "controls/framework/dialog_template.h"

class QComboBox;
class QSlider;

namespace velm {

// The font a template names, as this platform has it.
QFont TemplateQFont(TemplateFont font);

// The texts of the templates and of the tables beside them (tips, list
// entries, captions a page sets) are marked in one context, "DialogTemplate";
// this is such a text in the language installed now. Null gives "".
QString TemplateText(const char* text);

// A track bar's position as the templates count it: from the top (or left)
// end, so a vertical track bar shows its minimum position at the top.
// Setting it from code reports nothing: the slider's signals are blocked
// meanwhile, so only the user's own moves reach the handlers.
int TrackBarPosition(const QSlider* slider);
void SetTrackBarPosition(QSlider* slider, int position);

class DialogForm {
 public:
  // Makes control `id` of the next Build of class of the window's own
  // choosing (a bar drawn over a static, a tab row that swallows clicks),
  // the way data exchange binds a member to a template control.
  using Factory = std::function<QWidget*(QWidget* host)>;
  void MakeWith(int id, Factory factory) { factories_[id] = std::move(factory); }

  // Creates every control of the template as a child of `host` and sizes
  // the host to the template. A control the template names for screen
  // readers gets that name; any other is read by its text.
  void Build(QWidget* host, const DialogTemplate& dialog);

  // Gives every control the text and name its template gives it again, in
  // the language installed now: the caption, statics (fitted again), group
  // titles, button captions and names for screen readers. A text or name the
  // window has set in place of the template's since is left alone: the
  // window says it again in its own words (its handler of the language
  // change runs after this).
  void Retranslate();
  // The name for screen readers that the template gives control `id`, in
  // the language installed now; empty when it gives none.
  QString TemplateName(int id) const;

  QWidget* Item(int id) const;
  template <class T>
  T* ItemAs(int id) const {
    return dynamic_cast<T*>(Item(id));
  }

  // Binds control `id` once, after Build, into a window's named pointer.
  // An id the template does not have, or a control of another kind, is a
  // mistake in the window's code: it is recorded (and said on standard
  // error) and the pointer stays null; a test looks at BindErrors() for
  // every window.
  template <class T>
  T* Bind(int id) {
    T* control = ItemAs<T>(id);
    if (!control) NoteBindError(id);
    return control;
  }
  const std::vector<int>& BindErrors() const { return bindErrors_; }
  // Every control of the template, in template order (labels included).
  const std::vector<QWidget*>& Controls() const { return all_; }
  int IdOf(const QWidget* control) const;
  const DialogTemplate* Template() const { return template_; }
  QRect PixelRect(const ControlSpec& spec) const;

 private:
  QWidget* Create(const ControlSpec& spec, QWidget* host);
  void NoteBindError(int id);
  // What the form gave control `i` (in template order) and its caption.
  void NoteGiven(std::size_t i);

  // A control's text as the form gives it, and what it gave each control
  // last: the text (none for a control of the window's own class), the
  // name and the tip of a static shortened to fit.
  struct Given {
    bool ownText = false;
    QString text;
    QString name;
    QString tip;
  };
  const DialogTemplate* template_ = nullptr;
  QWidget* host_ = nullptr;
  QString caption_;
  std::vector<Given> given_;
  std::map<int, Factory> factories_;
  std::map<int, QPointer<QWidget>> byId_;
  std::vector<QWidget*> all_;
  std::vector<int> bindErrors_;
};

}  // namespace velm

/*
 * Parses a line edit's text as an int and checks it against a range. On failure it reports through
 * MessageService and leaves the box focused and selected for retyping. BeingTyped tells refresh
 * code to leave a box alone.
 */
#include "controls/framework/data_exchange.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace velm {

bool ParseInt(const QString& text, int& value) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return false;
  int i = 0;
  bool negative = false;
  if (t[0] == QLatin1Char('+') || t[0] == QLatin1Char('-')) {
    negative = t[0] == QLatin1Char('-');
    i = 1;
  }
  if (i >= t.size()) return false;
  long long v = 0;
  for (; i < t.size(); ++i) {
    const QChar c = t[i];
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    v = v * 10 + (c.unicode() - '0');
    // The limit is 2147483648 so that "-2147483648" parses. A positive 2147483648 passes this
    // check and is rejected after the sign. Long digit runs stop here before the long long can
    // overflow.
    if (v > 2147483648LL) return false;  // too large for an int
  }
  if (negative) v = -v;
  if (v > 2147483647LL) return false;
  value = static_cast<int>(v);
  return true;
}

bool BeingTyped(const QLineEdit* edit) {
  // The keyboard focus alone is not typing: the box a dialog opens with
  // follows what the unit reports until the pilot changes its text.
  return edit && edit->hasFocus() && edit->isModified();
}

ExchangeResult ReadIntInRange(QLineEdit* edit, int& value, int minimum, int maximum,
                              MessageService& messages, const QString& field) {
  // With no edit box there is nothing to check, so it counts as success and `value` is untouched.
  if (!edit) return ExchangeResult::kOk;
  auto say = [](const char* text) { return QCoreApplication::translate("DataExchange", text); };
  int typed = 0;
  ExchangeResult result = ExchangeResult::kOk;
  if (!ParseInt(edit->text(), typed)) {
    messages.Message(edit->window(), field.isEmpty() ? say(kMsgNotInteger)
                                                     : say(kMsgNamedNotInteger).arg(field));
    result = ExchangeResult::kNotInteger;
  } else {
    // Stored before the range test, so an out-of-range 500 with range 0..100 still lands in
    // `value` while kOutOfRange is returned.
    value = typed;
    if (typed < minimum || typed > maximum) {
      messages.Message(edit->window(),
                       field.isEmpty()
                           ? say(kMsgRange).arg(minimum).arg(maximum)
                           : say(kMsgNamedRange).arg(field).arg(minimum).arg(maximum));
      result = ExchangeResult::kOutOfRange;
    }
  }
  // Focus and selection come after the message, so the pilot returns to the offending box ready to
  // overwrite it.
  if (result != ExchangeResult::kOk) {
    edit->setFocus();
    edit->selectAll();
  }
  return result;
}

}  // namespace velm

// Reading an edit box as a number the way dialog data exchange does: a
// decimal integer, checked against a range, with the framework's messages.
#pragma once

#include "controls/framework/message_service.h"

class QLineEdit;

namespace velm {

enum class ExchangeResult { kOk, kNotInteger, kOutOfRange };

inline constexpr const char* kMsgNotInteger = QT_TRANSLATE_NOOP("DataExchange", "请键入一个整数。");
inline constexpr const char* kMsgRange =
    QT_TRANSLATE_NOOP("DataExchange", "“请填入一个在%1和%2之间的整数。”");
// The same for a box named by `field`, where a window has many.
inline constexpr const char* kMsgNamedNotInteger =
    QT_TRANSLATE_NOOP("DataExchange", "%1：请键入一个整数。");
inline constexpr const char* kMsgNamedRange =
    QT_TRANSLATE_NOOP("DataExchange", "%1：请填入一个在%2和%3之间的整数。");

// Text that is not an integer leaves `value` alone; an integer out of range
// is stored as typed. Either failure shows its message and gives the box the
// focus with all its text selected. With `field`, the message names the box.
ExchangeResult ReadIntInRange(QLineEdit* edit, int& value, int minimum, int maximum,
                              MessageService& messages, const QString& field = {});

// Whether the pilot is typing in `edit` (it has the keyboard focus and he
// changed its text since it was last set): what he types is his until he
// confirms it, and refreshes leave the box alone.
bool BeingTyped(const QLineEdit* edit);

// Parses like the framework: blanks around, an optional sign, decimal digits.
bool ParseInt(const QString& text, int& value);

}  // namespace velm

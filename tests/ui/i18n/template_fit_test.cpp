// How a template makes room for a translation longer than the Chinese text
// it was laid out for, with a translator of the test's own.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QTranslator>
#include <QWidget>
#include <iterator>

#include "controls/framework/dialog_form.h"

namespace velm::test {
namespace {

// Gives every template text "油门" a long English.
class LongEnglish : public QTranslator {
 public:
  QString translate(const char* context, const char* source, const char*, int) const override {
    if (QByteArray(context) == "DialogTemplate" &&
        QString::fromUtf8(source) == QString::fromUtf8("油门"))
      return QStringLiteral("Throttle channel");
    return {};
  }
  bool isEmpty() const override { return false; }
};

// A 20-unit static at the left; `neighbour` is a button right of it that
// either leaves room (far) or none (close), and a button always on its left.
QRect LabelGeometry(int neighbour, QString* tip, QString* text) {
  const ControlSpec controls[] = {
      {1, ControlKind::kPushButton, "", 0, 0, 30, 10},
      {2, ControlKind::kLabel, "油门", 30, 0, 20, 10},
      {3, ControlKind::kPushButton, "", neighbour, 0, 30, 10},
  };
  const DialogTemplate dialog{1,  "",       TemplateFont::kSimSun10, 200,
                              20, controls, std::size(controls)};
  QWidget host;
  DialogForm form;
  form.Build(&host, dialog);
  auto* label = form.ItemAs<QLabel>(2);
  if (tip) *tip = label->toolTip();
  if (text) *text = label->text();
  return label->geometry();
}

TEST(TemplateFit, ALongTranslationTakesFreeRoomElseShowsWhatFitsWithItsTip) {
  const QRect chinese = LabelGeometry(150, nullptr, nullptr);
  EXPECT_EQ(chinese, QRect(DluToPixelsX(30, TemplateFont::kSimSun10), 0,
                           DluToPixelsX(20, TemplateFont::kSimSun10),
                           DluToPixelsY(10, TemplateFont::kSimSun10)));

  LongEnglish english;
  QCoreApplication::installTranslator(&english);
  QString tip, text;
  // Room on the right: the static grows into it, keeping its left edge.
  const QRect grown = LabelGeometry(150, &tip, &text);
  EXPECT_EQ(grown.left(), chinese.left());
  EXPECT_GT(grown.width(), chinese.width());
  EXPECT_EQ(text, QStringLiteral("Throttle channel"));
  EXPECT_TRUE(tip.isEmpty());
  // Boxed in on both sides: it keeps its place, shortened, with the whole
  // text as its tip.
  const QRect boxed = LabelGeometry(50, &tip, &text);
  QCoreApplication::removeTranslator(&english);
  EXPECT_EQ(boxed, chinese);
  EXPECT_EQ(tip, QStringLiteral("Throttle channel"));
  EXPECT_NE(text, tip);
  EXPECT_TRUE(text.endsWith(QChar(0x2026))) << text.toStdString();
}

}  // namespace
}  // namespace velm::test

// Whether a radio button or check box shows its indicator: pixels of the
// indicator's frame, darker than the window behind, where the style puts
// the indicator, in a grab of the button without its text (at the screen's
// device pixels).
#pragma once

class QAbstractButton;

namespace velm::test {

int IndicatorInkPixels(QAbstractButton& button);

}  // namespace velm::test

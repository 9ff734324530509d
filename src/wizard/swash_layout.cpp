/*
 * Turns a swash type into the picture id and the caption that show it, each caption only marked
 * for translation in the DialogTemplate context.
 */
#include "wizard/swash_layout.h"

#include <QtGlobal>

namespace velm {

SwashLayout SwashLayoutOf(int swashType) {
  switch (swashType) {
    case 2:
      return {200, QT_TRANSLATE_NOOP("DialogTemplate", "斜盘类型：120CCPM模式")};
    case 3:
      return {201, QT_TRANSLATE_NOOP("DialogTemplate", "斜盘类型：135CCPM模式")};
    case 4:
      return {202, QT_TRANSLATE_NOOP("DialogTemplate", "斜盘类型：140CCPM模式")};
    case 5:
      return {199, QT_TRANSLATE_NOOP("DialogTemplate", "斜盘类型：90CCPM模式")};
    // Type 1 lands here too, and so does any value outside 2 to 5, such as 0, 9 or a negative one.
    default:
      return {198, QT_TRANSLATE_NOOP("DialogTemplate", "斜盘类型：机械混合模式")};
  }
}

}  // namespace velm

/*
 * Supplies the log line of each zoom button and a minimum pane width that follows the display's
 * DPI.
 */
#include "knowledge/test_window_rules.h"

#include "common/rounding.h"

namespace kd {
using namespace Qt::StringLiterals;

QString ZoomLogText(ZoomButton button) {
    switch (button) {
        case ZoomButton::Minus:
            return u"KDMain：縮小ボタン押下"_s;
        case ZoomButton::Plus:
            return u"KDMain：拡大ボタン押下"_s;
        case ZoomButton::Standard:
            return u"KDMain：標準ボタン押下"_s;
    }
    return {};
}

int MondaiMimSize(int dpi) {
    // 108 DPI gives 112.5, which rounds to the even 112.
    return RoundHalfToEven(dpi * 25 / 24.0);
}

}  // namespace kd

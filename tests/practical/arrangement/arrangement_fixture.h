// Builders shared by the arrangement tests: states written as seven characters, inputs at 96 DPI
// and the arrangement a window reaches through a list of states.
#pragma once

#include "practical/arrangement/arrangement.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <initializer_list>
#include <ostream>
#include <utility>

// Readable failures.
inline void PrintTo(const QRect& r, std::ostream* out) {
    *out << "(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ")";
}
inline void PrintTo(const QPoint& p, std::ostream* out) {
    *out << "(" << p.x() << ", " << p.y() << ")";
}
inline void PrintTo(const QSize& s, std::ostream* out) {
    *out << s.width() << " x " << s.height();
}

namespace kd::test {

// Seven characters in key order: 位置, 問題状況, 仕上り見本状況, 仕上り見本縦横, 全体表示フラグ,
// プレビュー表示フラグ, ウィンドウを並べて配置; "2110101" is bottom, both open, docked, fixed,
// side by side.
inline ArrangementState St(const char* code) {
    const QString text = QString::fromLatin1(code);
    return {text.mid(0, 1), text.mid(1, 1), text.mid(2, 1), text.mid(3, 1),
            text.mid(4, 1), text.mid(5, 1), text.mid(6, 1)};
}

inline const QRect kWorkArea(0, 0, 1920, 1040);
// A task bar on the left (60 wide) and one on top (40 high).
inline const QRect kOffsetWorkArea(60, 40, 1860, 1000);

inline StoredSizes NothingStored() {
    StoredSizes sizes;
    sizes.SepSubLeft = kNoSeparateLeft;
    return sizes;
}

inline ArrangeInput Input(const ArrangementState& state, const QRect& workArea = kWorkArea,
                          const StoredSizes& stored = NothingStored()) {
    ArrangeInput input;
    input.State = state;
    input.Stored = stored;
    input.ApplySizes = true;
    input.WorkArea = workArea;
    input.Metrics = MetricsForDpi(96);
    input.Captions = {QSize(300, 16), QSize(34, 17), QSize(100, 17)};
    return input;
}

// A window with only the listed panels sized, as the handlers and the sizing rules read it.
inline Arrangement WindowOf(const QRect& form, int border,
                            std::initializer_list<std::pair<Panel, QRect>> panels) {
    Arrangement a;
    a.BorderWidth = border;
    a.FormBounds = form;
    a.WindowAutoFlg = true;
    for (const auto& [panel, bounds] : panels)
        a.Panels[panel].Bounds = bounds;
    return a;
}

// The window as it is after arranging each state in turn (applying sizes), from its design.
inline Arrangement ArrangedThrough(std::initializer_list<const char*> states,
                                   const QRect& workArea = kWorkArea) {
    Arrangement a = DesignArrangement(MetricsForDpi(96));
    for (const char* code : states)
        a = ArrangeWindows(Input(St(code), workArea), a);
    return a;
}

}  // namespace kd::test

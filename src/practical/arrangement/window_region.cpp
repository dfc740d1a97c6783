#include "practical/arrangement/arrangement.h"

namespace kd {

std::vector<QPoint> WindowRegion(const ArrangementState& s, const Arrangement& a,
                                 const ArrangementMetrics& m) {
    if (s.WindowMode == u"2")
        return {};
    const int b = a.BorderWidth;
    const int fw = a.FormBounds.width();
    const int fh = a.FormBounds.height();
    const int w = m.DPI_DEF_WAKU_SIZE;
    const PanelTree& t = a.Panels;
    if (s.Position == u"1" && s.ShiagariPlacement == u"2") {
        // The question column and the sample strip below the Office window.
        const int cutTop = b + t[Panel::SubSlr].Bounds.y();
        const int cutLeft = t[Panel::MainPnl].Bounds.width() + w + b;
        return {{b, b},           {b, fh - b},       {b + fw, fh - b},
                {b + fw, cutTop}, {cutLeft, cutTop}, {cutLeft, b}};
    }
    if (s.Position == u"2" && s.ShiagariPlacement == u"1") {
        // The sample column on the left and the question strip along the bottom. The cut runs
        // along the top of the splitter above the strip, where the Office window ends; MainPnl's
        // top already counts the border.
        const int cutBottom = t[Panel::MainPnl].Bounds.y() - w;
        const int cutLeft =
            t[Panel::ShiagariWakuPnl].Bounds.width() + t[Panel::SubSlr].Bounds.width() + b;
        return {
            {b, b},      {b, fh - b}, {b + fw, fh - b}, {b + fw, cutBottom}, {cutLeft, cutBottom},
            {cutLeft, b}};
    }
    return {};
}

}  // namespace kd

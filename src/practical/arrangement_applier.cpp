#include "practical/arrangement_applier.h"

#include "controls/tpl_label.h"
#include "practical/practical_window_controls.h"
#include "practical/viewer/icon_button.h"

#include <QPolygon>
#include <QRegion>
#include <QWidget>

namespace kd {
namespace {

void PlaceCaption(TplLabel* label, const CaptionPlace& place) {
    label->SetVertical(place.Vertical);
    label->SetAutoSize(!place.Size.has_value());
    if (place.Size)
        label->setGeometry(QRect(place.Pos, *place.Size));
    else
        label->move(place.Pos);
}

// A null rectangle hides the icon; its size stays the one SetIcon gave it.
void PlaceIcon(IconButton* icon, const QRect& place) {
    if (place.isNull()) {
        icon->hide();
        return;
    }
    icon->move(place.topLeft());
    icon->show();
}

Qt::CursorShape SplitterCursor(DockAlign align) {
    return align == DockAlign::Top || align == DockAlign::Bottom ? Qt::SplitVCursor
                                                                 : Qt::SplitHCursor;
}

}  // namespace

QSize MinimumTrackingSize(const TrackingLimits& limits) {
    return {qMax(0, limits.MimSizeWidth), qMax(0, limits.MimSizeHeight)};
}

QSize MaximumTrackingSize(const TrackingLimits& limits) {
    const auto limit = [](int value) { return value > 0 ? value : QWIDGETSIZE_MAX; };
    return {limit(limits.MaxSizeWidth), limit(limits.MaxSizeHeight)};
}

void ApplyArrangement(const Arrangement& a, QWidget* window, const PracticalWindowControls& c,
                      const IconSetter& setIcon) {
    // The previous limits must not bend the new bounds; the new ones follow the bounds.
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window->setGeometry(a.FormBounds);

    for (int i = 0; i < kPanelCount; ++i) {
        const auto panel = static_cast<Panel>(i);
        const DockChild& child = a.Panels[panel];
        QWidget* widget = c[panel];
        widget->setGeometry(child.Bounds);
        if (panel == Panel::MSSlr || panel == Panel::SubSlr)
            widget->setCursor(SplitterCursor(child.Align));
        widget->setVisible(child.Visible);
    }

    setIcon(a.Icons.PrintImg);
    setIcon(a.Icons.ToiMimMaxImg);
    setIcon(a.Icons.ShiagariMimMaxImg);
    setIcon(a.Icons.WindowImg);
    PlaceCaption(c.TitleLbl, a.Places.TitleLbl);
    PlaceCaption(c.MondaiTitleLbl, a.Places.MondaiTitleLbl);
    PlaceCaption(c.ShiagariTitleLbl, a.Places.ShiagariTitleLbl);
    PlaceIcon(c.PrintImg, a.Places.PrintImg);
    PlaceIcon(c.ToiMimMaxImg, a.Places.ToiMimMaxImg);
    PlaceIcon(c.ShiagariMimMaxImg, a.Places.ShiagariMimMaxImg);
    PlaceIcon(c.YokoImg, a.Icons.YokoImgVisible ? a.Places.YokoImg : QRect());
    PlaceIcon(c.TateImg, a.Icons.TateImgVisible ? a.Places.TateImg : QRect());
    PlaceIcon(c.ShiagariOutBtn, a.Icons.ShiagariOutBtnVisible ? a.Places.ShiagariOutBtn : QRect());

    window->setMinimumSize(MinimumTrackingSize(a.Tracking));
    window->setMaximumSize(MaximumTrackingSize(a.Tracking));
    if (a.Region.empty())
        window->clearMask();
    else
        window->setMask(
            QRegion(QPolygon(QList<QPoint>(a.Region.begin(), a.Region.end())), Qt::WindingFill));
    window->update();
}

}  // namespace kd

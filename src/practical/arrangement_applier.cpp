/*
 * Carries a computed arrangement over to Qt widgets. ApplyArrangement sets the order: the window's
 * geometry and limits, then the state icons, then the panels with their captions and icon places,
 * and the mask at the end. The steps keep no state of their own between calls, so whatever an
 * earlier arrangement left on a widget has to be overwritten or cleared here.
 */
#include "practical/arrangement_applier.h"

#include "controls/tpl_label.h"
#include "practical/arrangement/sizing_rules.h"
#include "practical/practical_window_controls.h"
#include "practical/viewer/icon_button.h"

#include <QPolygon>
#include <QRegion>
#include <QWidget>

namespace kd {
namespace {

void PlaceCaption(TplLabel* label, const CaptionPlace& place) {
    label->SetVertical(place.Vertical);
    // Auto size is on exactly when the arrangement gives no size; the label then needs just a
    // position. With a size given it must be off before the geometry is set.
    label->SetAutoSize(!place.Size.has_value());
    if (place.Size)
        label->setGeometry(QRect(place.Pos, *place.Size));
    else
        label->move(place.Pos);
}

// A null rectangle hides the icon; its size stays the one SetIcon gave it.
void PlaceIcon(IconButton* icon, const QRect& place) {
    // QRect::isNull needs width and height both 0, as in QRect(). A rectangle with just one of
    // them 0 still counts as a place and shows the icon.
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

void PlaceWindow(QWidget* window, const QRect& bounds, const TrackingLimits& tracking,
                 const QRect& workArea) {
    // The previous limits must not bend the new bounds.
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // A visible window passes through the detour rectangle first when PlacementDetour gives one; a
    // hidden window goes straight to its final bounds.
    if (window->isVisible()) {
        if (const std::optional<QRect> detour =
                PlacementDetour(window->geometry(), bounds, workArea))
            window->setGeometry(*detour);
    }
    window->setGeometry(bounds);
    const TrackingLimits limits = WindowSizeLimits(tracking, bounds.size());
    // A maximum of 0 or less means unlimited: 0 becomes QWIDGETSIZE_MAX, 800 stays 800. Handed on
    // as 0, it would shrink the window to nothing.
    const auto most = [](int limit) { return limit > 0 ? limit : QWIDGETSIZE_MAX; };
    window->setMinimumSize(limits.MimSizeWidth, limits.MimSizeHeight);
    window->setMaximumSize(most(limits.MaxSizeWidth), most(limits.MaxSizeHeight));
}

void ApplyPanelLayout(const Arrangement& a, const PracticalWindowControls& c) {
    for (int i = 0; i < kPanelCount; ++i) {
        const auto panel = static_cast<Panel>(i);
        const DockChild& child = a.Panels[panel];
        QWidget* widget = c[panel];
        widget->setGeometry(child.Bounds);
        // The dock side can differ between arrangements, so the splitters get their cursor anew
        // each time.
        if (panel == Panel::MSSlr || panel == Panel::SubSlr)
            widget->setCursor(SplitterCursor(child.Align));
        widget->setVisible(child.Visible);
    }
    PlaceCaption(c.TitleLbl, a.Places.TitleLbl);
    PlaceCaption(c.MondaiTitleLbl, a.Places.MondaiTitleLbl);
    PlaceCaption(c.ShiagariTitleLbl, a.Places.ShiagariTitleLbl);
    PlaceIcon(c.PrintImg, a.Places.PrintImg);
    PlaceIcon(c.ToiMimMaxImg, a.Places.ToiMimMaxImg);
    PlaceIcon(c.ShiagariMimMaxImg, a.Places.ShiagariMimMaxImg);
    // The visibility flag wins over the place: a hidden icon gets a null rectangle, which
    // PlaceIcon turns into hide().
    PlaceIcon(c.YokoImg, a.Icons.YokoImgVisible ? a.Places.YokoImg : QRect());
    PlaceIcon(c.TateImg, a.Icons.TateImgVisible ? a.Places.TateImg : QRect());
    PlaceIcon(c.ShiagariOutBtn, a.Icons.ShiagariOutBtnVisible ? a.Places.ShiagariOutBtn : QRect());
}

void ApplyWindowShape(const Arrangement& a, QWidget* window) {
    // Without clearMask, the shape of an earlier arrangement would go on clipping the window.
    if (a.Region.empty())
        window->clearMask();
    else
        window->setMask(
            QRegion(QPolygon(QList<QPoint>(a.Region.begin(), a.Region.end())), Qt::WindingFill));
    window->update();
}

void ApplyArrangement(const Arrangement& a, QWidget* window, const PracticalWindowControls& c,
                      const IconSetter& setIcon) {
    PlaceWindow(window, a.FormBounds, a.Tracking, a.WorkArea);
    // The state icons first: the arrangement's places win over where an icon puts itself.
    setIcon(a.Icons.PrintImg);
    setIcon(a.Icons.ToiMimMaxImg);
    setIcon(a.Icons.ShiagariMimMaxImg);
    setIcon(a.Icons.WindowImg);
    ApplyPanelLayout(a, c);
    ApplyWindowShape(a, window);
}

}  // namespace kd

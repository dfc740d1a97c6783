/*
 * Builds the list of image files that the screens need for the kinds of part in the exam, each
 * with a description of its user. A fixed set comes first, then the zoom buttons or the practical
 * icons.
 */
#include "screen_images.h"

#include "flow/step_header.h"
#include "knowledge/question_pane.h"
#include "practical/answer_status/answer_status_lines.h"
#include "practical/practical_icons.h"

namespace kd {
using namespace Qt::StringLiterals;

QList<ScreenImage> ScreenImages(bool knowledge, bool practical) {
    QList<ScreenImage> images = {
        {QString::fromUtf16(kCloseButtonImage), u"the main window's close button"_s},
        {QString::fromUtf16(kLogoImage), u"the main window's logo"_s},
        {QString::fromUtf16(kFolderLinkImage), u"the answer confirmations' folder link"_s},
        {QString::fromUtf16(kRefreshLinkImage), u"the answer confirmations' refresh link"_s},
    };
    if (knowledge && !practical) {
        for (ZoomButton button : {ZoomButton::Minus, ZoomButton::Plus, ZoomButton::Standard})
            images.append({ZoomImageFile(button), u"a zoom button of the question pane"_s});
    }
    if (!practical)
        return images;
    // The practical test window's icons include the zoom and fit buttons the viewer shares.
    QStringList files;
    // Ids are tried as "01", "02" and so on until one has no icon, so they must run without a gap:
    // an icon after one would be missed.
    for (int id = 1;; ++id) {
        const std::optional<IconSpec> icon = PracticalIcon(u"%1"_s.arg(id, 2, 10, QChar(u'0')));
        if (!icon)
            break;
        // Icons may share a file. It is listed once, described by the controls of the first icon
        // that uses it.
        if (files.contains(icon->File))
            continue;
        files.append(icon->File);
        images.append({icon->File, u"the %1 icon of the practical test window"_s.arg(
                                       icon->Controls.join(u" and "_s))});
    }
    return images;
}

}  // namespace kd

#include "screen_images.h"

#include "flow/step_header.h"
#include "knowledge/question_pane.h"
#include "practical/answer_status/answer_status_lines.h"
#include "practical/viewer/viewer_rules.h"

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// The icons of the practical test window that no other screen shares.
constexpr const char16_t* kPracticalWindowIcons[] = {
    u"LeftBtn.png",  u"BottomBtn.png", u"MimBtn.png",  u"MaxBtn.png",
    u"TateBtn.png",  u"YokoBtn.png",   u"UpImg.png",   u"DownImg.png",
    u"RightImg.png", u"LeftImg.png",   u"save.png",    u"load.png",
    u"PosAuto.png",  u"PosManu.png",   u"ZFolder.png", u"UeBtn.png"};

}  // namespace

QList<ScreenImage> ScreenImages(bool knowledge, bool practical) {
    QList<ScreenImage> images = {
        {QString::fromUtf16(kCloseButtonImage), u"the main window's close button"_s},
        {QString::fromUtf16(kLogoImage), u"the main window's logo"_s},
        {QString::fromUtf16(kFolderLinkImage), u"the answer confirmations' folder link"_s},
        {QString::fromUtf16(kRefreshLinkImage), u"the answer confirmations' refresh link"_s},
    };
    if (knowledge || practical) {
        for (ZoomButton button : {ZoomButton::Minus, ZoomButton::Plus, ZoomButton::Standard})
            images.append({ZoomImageFile(button), u"a zoom button of the question pane"_s});
    }
    if (!practical)
        return images;
    for (FitMode mode : {FitMode::Window, FitMode::Page}) {
        for (bool on : {true, false})
            images.append({FitImageFile(mode, on), u"a fit button of the picture viewer"_s});
    }
    images.append({QString::fromUtf16(kDockImage), u"the picture viewer's dock button"_s});
    for (const char16_t* icon : kPracticalWindowIcons)
        images.append({QString::fromUtf16(icon), u"an icon of the practical test window"_s});
    return images;
}

}  // namespace kd

/*
 * Holds the state of a caption line and of a picture and reports changes to their owner through
 * one optional callback. Setters report only if StoreChanged returns true or, for a picture
 * position, if centring was given up. Replacing the picture or assigning a whole object always
 * reports, once. The picture and its kind are set together, so a kind other than None means that
 * there is a picture to draw.
 */
#include "controls/tpl_button_parts.h"

#include "controls/store_changed.h"

#include <QImageReader>
#include <utility>

namespace kd {
namespace {

// Icons without a size of their own are drawn at the system's icon size.
constexpr int kDefaultIconSize = 32;

}  // namespace

void TplBtnCaption::Changed() const {
    // Calling an empty std::function throws, so an object without an owner stays silent.
    if (changed_)
        changed_();
}

void TplBtnCaption::SetCaption(const QString& caption) {
    if (StoreChanged(caption_, caption))
        Changed();
}

void TplBtnCaption::SetAlignment(TplBtnAlignment alignment) {
    if (StoreChanged(alignment_, alignment))
        Changed();
}

void TplBtnCaption::SetLeft(int left) {
    if (StoreChanged(left_, left))
        Changed();
}

void TplBtnCaption::SetRight(int right) {
    if (StoreChanged(right_, right))
        Changed();
}

// The callback is not copied: the target goes on reporting to its own owner.
void TplBtnCaption::Assign(const TplBtnCaption& other) {
    caption_ = other.caption_;
    alignment_ = other.alignment_;
    left_ = other.left_;
    right_ = other.right_;
    Changed();
}

void TplBtnImage::Changed() const {
    if (changed_)
        changed_();
}

void TplBtnImage::SetBitmap(const QPixmap& bitmap) {
    kind_ = bitmap.isNull() ? TplPictureKind::None : TplPictureKind::Bitmap;
    picture_ = bitmap;
    Changed();
}

void TplBtnImage::SetIcon(const QIcon& icon) {
    const QList<QSize> sizes = icon.availableSizes();
    // The first listed size is used, even if the icon offers others.
    const QSize size = sizes.isEmpty() ? QSize(kDefaultIconSize, kDefaultIconSize) : sizes.first();
    picture_ = icon.isNull() ? QPixmap() : icon.pixmap(size);
    // Judged by the pixmap rather than the icon, because an icon that is not null can still yield
    // an empty pixmap.
    kind_ = picture_.isNull() ? TplPictureKind::None : TplPictureKind::Icon;
    Changed();
}

void TplBtnImage::ClearPicture() {
    kind_ = TplPictureKind::None;
    picture_ = QPixmap();
    Changed();
}

// The earlier picture is replaced even on failure: an unreadable file has no matching format and
// clears it, and a bitmap that cannot be decoded arrives as a null pixmap. Both return false.
bool TplBtnImage::LoadPicture(const QString& filePath) {
    QImageReader reader(filePath);
    const QByteArray format = reader.format();
    if (format == "bmp") {
        SetBitmap(QPixmap::fromImageReader(&reader));
    } else if (format == "ico") {
        SetIcon(QIcon(filePath));
    } else {
        ClearPicture();
    }
    return kind_ != TplPictureKind::None;
}

void TplBtnImage::SetLeft(int left) {
    const bool centred = std::exchange(horzCenter_, false);
    // StoreChanged has to stand first, or the short circuit would skip storing the value. With
    // centring on and left_ already 10, SetLeft(10) still reports, because the button has stopped
    // centring.
    if (StoreChanged(left_, left) || centred)
        Changed();
}

void TplBtnImage::SetTop(int top) {
    const bool centred = std::exchange(vertCenter_, false);
    if (StoreChanged(top_, top) || centred)
        Changed();
}

void TplBtnImage::SetVisible(bool visible) {
    if (StoreChanged(visible_, visible))
        Changed();
}

void TplBtnImage::SetTransParent(bool transParent) {
    if (StoreChanged(transParent_, transParent))
        Changed();
}

// Turning centring off keeps the last computed position, so nothing moves.
void TplBtnImage::SetVertCenter(bool vertCenter) {
    if (StoreChanged(vertCenter_, vertCenter) && vertCenter)
        Changed();
}

void TplBtnImage::SetHorzCenter(bool horzCenter) {
    if (StoreChanged(horzCenter_, horzCenter) && horzCenter)
        Changed();
}

void TplBtnImage::Assign(const TplBtnImage& other) {
    // Fields are copied directly, since SetLeft and SetTop would clear the centring flags and each
    // setter could report separately.
    kind_ = other.kind_;
    picture_ = other.picture_;
    left_ = other.left_;
    top_ = other.top_;
    visible_ = other.visible_;
    transParent_ = other.transParent_;
    vertCenter_ = other.vertCenter_;
    horzCenter_ = other.horzCenter_;
    Changed();
}

}  // namespace kd

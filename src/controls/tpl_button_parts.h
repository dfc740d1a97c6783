// The caption lines and the picture a rounded button owns; each change repaints the button.
#pragma once

#include "controls/button_geometry.h"

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <functional>

namespace kd {

class TplBtnCaption {
public:
    TplBtnCaption() = default;
    TplBtnCaption(const TplBtnCaption&) = delete;
    TplBtnCaption& operator=(const TplBtnCaption&) = delete;

    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    TplBtnAlignment Alignment() const { return alignment_; }
    void SetAlignment(TplBtnAlignment alignment);
    // Left margin for taLeft and taEven.
    int Left() const { return left_; }
    void SetLeft(int left);
    // Right margin for taRight and taEven.
    int Right() const { return right_; }
    void SetRight(int right);

    // Takes every property of `other`.
    void Assign(const TplBtnCaption& other);

private:
    friend class TplButton;
    void Changed() const;

    std::function<void()> changed_;
    QString caption_;
    TplBtnAlignment alignment_ = TplBtnAlignment::taCenter;
    int left_ = 0;
    int right_ = 0;
};

enum class TplPictureKind { None, Bitmap, Icon };

class TplBtnImage {
public:
    TplBtnImage() = default;
    TplBtnImage(const TplBtnImage&) = delete;
    TplBtnImage& operator=(const TplBtnImage&) = delete;

    TplPictureKind PictureKind() const { return kind_; }
    // The bitmap, or the icon at its own size; null without a picture.
    const QPixmap& Picture() const { return picture_; }
    void SetBitmap(const QPixmap& bitmap);
    void SetIcon(const QIcon& icon);
    void ClearPicture();
    // Only bitmap and icon files are taken; any other file leaves the picture empty.
    bool LoadPicture(const QString& filePath);

    int Left() const { return left_; }
    // Turns HorzCenter off.
    void SetLeft(int left);
    int Top() const { return top_; }
    // Turns VertCenter off.
    void SetTop(int top);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    // A bitmap is drawn without the colour of its bottom-left pixel.
    bool TransParent() const { return transParent_; }
    void SetTransParent(bool transParent);
    bool VertCenter() const { return vertCenter_; }
    void SetVertCenter(bool vertCenter);
    bool HorzCenter() const { return horzCenter_; }
    void SetHorzCenter(bool horzCenter);

    // Takes every property of `other`.
    void Assign(const TplBtnImage& other);

private:
    friend class TplButton;
    void Changed() const;

    std::function<void()> changed_;
    TplPictureKind kind_ = TplPictureKind::None;
    QPixmap picture_;
    int left_ = 10;
    int top_ = 0;
    bool visible_ = true;
    bool transParent_ = false;
    bool vertCenter_ = true;
    bool horzCenter_ = false;
};

}  // namespace kd

// Pictures of a demo exam folder: button images, title images, figures and finished samples.
#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <optional>

namespace kd {

inline constexpr char16_t kTitleImageSuffix[] = u".png";

struct NamedImage {
    QString FileName;  // the name under system/Image/, whose suffix gives the format
    QImage Image;
};

struct TitleImageTexts {
    QString ExamName;   // ShikenImage
    QString MakerName;  // MakerImage
    QString GradeName;  // KyuTopImage and KyuInfoImage
};

// Every image under system/Image/ that the screens read; the title images only with titles.
QList<NamedImage> SystemImages(const std::optional<TitleImageTexts>& titles);

// Figure n of html/z and finished sample n of html/s.
QImage FigureImage(int number);
QImage FinishedSampleImage(int number);

}  // namespace kd

// What the examinee page shows: birth-date lists, the time of each part, the exam's texts and
// title-image sizes, and the titles of its two modes.
#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

namespace kd {

// Entries as the list shows them, and the value stored for each (YearCD, MonthCD, DayCD).
struct DateChoices {
    QStringList Entries;
    QStringList Values;
};

inline constexpr int kDefaultFirstBirthYear = 1900;

// system.ini [生年月日] 開始, kDefaultFirstBirthYear when empty; a value that does not convert
// throws Error.
int FirstBirthYear();

// "2019 年" … down to first; empty when first lies after current.
DateChoices YearChoices(int firstYear, int currentYear);
// "01月" … "12月" with the values 1 … 12.
DateChoices MonthChoices();
// "01日" … up to the month's last day, from the stored year and month values.
DateChoices DayChoices(const QString& yearValue, const QString& monthValue);
// The day selection after the day list was rebuilt with dayCount entries: beyond the end it
// becomes the last day; no selection (-1) stays none.
int KeptDayIndex(int rememberedIndex, int dayCount);

struct PartTime {
    QString Name;        // 部種名称
    qint64 Minutes = 0;  // all + add
};

// Every part of 部数, from its setup.ini.
QList<PartTime> ReadPartTimes();
// One part: "15分"; several: one line "name：t分" per part, joined by CR LF.
QString PartTimesText(const QList<PartTime>& parts);
// Top of the time text within its cell, as designed: one line sits lower than two.
int PartTimesTop(qsizetype partCount);

// バージョン名 and パターン名 as shown after the grade: "（2019 パターンA）", or empty.
QString VersionText(const QString& versionShow, const QString& versionName,
                    const QString& patternShow, const QString& patternName);

// A title image of imageSize fitted into a designed box and scaled to dpi, halves to even.
QSize FittedImageSize(QSize imageSize, QSize designedBox, int dpi);

// The designed bounds of the exam-name and the grade images on the examinee page.
inline constexpr QSize kShikenImageBox{439, 20};
inline constexpr QSize kKyuImageBox{100, 20};

// BuKbn "99".
bool IsAnswerFileMode(const QString& buKbn);

struct ExamineeTitles {
    QString Title;
    QString Midashi1;
    QString Midashi2;
    // Designed gap between title and line, and between line and instructions.
    int Gap = 0;
    // The time heading and the time block are shown.
    bool ShowTimes = true;
};

ExamineeTitles TitlesFor(const QString& buKbn);

}  // namespace kd

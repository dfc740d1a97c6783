/*
 * Works out what the examinee page displays, without touching a widget. Some functions read the
 * ini and exam files, the rest depend on their arguments alone. The date functions return two
 * parallel lists, so the index picked among the shown entries also finds the value to store.
 */
#include "flow/examinee_info.h"

#include "common/dates.h"
#include "common/error.h"
#include "common/exam_files.h"
#include "common/ini_file.h"
#include "common/integer_text.h"
#include "common/rounding.h"

#include <algorithm>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

constexpr int kMonths = 12;
constexpr int kOneLineTop = 14;
constexpr int kTwoLinesTop = 5;
constexpr int kDesignDpi = 96;
// Designed gaps of the title row.
constexpr int kNormalGap = 17;
constexpr int kAnswerFileGap = 27;

}  // namespace

int FirstBirthYear() {
    const QString text = ReadIniString(SystemIniPath(), kBirthDateSection, kFirstBirthYearKey);
    if (text.isEmpty())
        return kDefaultFirstBirthYear;
    // The empty entry is dealt with above, so no value here means a text that is present but does
    // not convert.
    const std::optional<qint32> year = TextToInt32(text);
    if (!year) {
        throw Error(u"'%1' は有効な整数ではありません。"_s.arg(text));
    }
    return *year;
}

DateChoices YearChoices(int firstYear, int currentYear) {
    DateChoices choices;
    // Counts down so the newest year leads: 2017 and 2019 give 2019, 2018, 2017.
    for (int year = currentYear; year >= firstYear; --year) {
        choices.Entries.append(QString::number(year) + u" 年"_s);
        choices.Values.append(QString::number(year));
    }
    return choices;
}

DateChoices MonthChoices() {
    DateChoices choices;
    for (int month = 1; month <= kMonths; ++month) {
        choices.Entries.append(DigitsZeroPadded(QString::number(month), 2) + u"月"_s);
        choices.Values.append(QString::number(month));
    }
    return choices;
}

DateChoices DayChoices(const QString& yearValue, const QString& monthValue) {
    // The stored values carry no leading zeros, so "2024" and "2" become "2024/02" first. The last
    // two characters of the date returned for it serve as the number of days, here 29.
    const QString lastDay =
        LastDayOfMonth(DigitsZeroPadded(yearValue, 4) + u'/' + DigitsZeroPadded(monthValue, 2));
    const int days = lastDay.right(2).toInt();
    DateChoices choices;
    for (int day = 1; day <= days; ++day) {
        choices.Entries.append(DigitsZeroPadded(QString::number(day), 2) + u"日"_s);
        choices.Values.append(QString::number(day));
    }
    return choices;
}

int KeptDayIndex(int rememberedIndex, int dayCount) {
    // Index 30 (the 31st) with 28 days gives min(30, 27) = 27, the 28th. An index of -1 is below
    // every last index and passes through.
    return std::min(rememberedIndex, dayCount - 1);
}

QList<PartTime> ReadPartTimes() {
    const int partCount = ReadPartCount();
    QList<PartTime> parts;
    for (int part = 1; part <= partCount; ++part) {
        const QString code = QString::number(part);
        parts.append({ReadPartName(code), ReadBaseTime(code, 0) + ReadExtensionTime(code)});
    }
    return parts;
}

QString PartTimesText(const QList<PartTime>& parts) {
    QString text;
    for (const PartTime& part : parts) {
        if (!text.isEmpty())
            text += u"\r\n"_s;
        if (parts.size() == 1) {
            text += QString::number(part.Minutes) + u"分"_s;
        } else {
            text += part.Name + u"："_s + QString::number(part.Minutes) + u"分"_s;
        }
    }
    return text;
}

int PartTimesTop(qsizetype partCount) {
    return partCount > 1 ? kTwoLinesTop : kOneLineTop;
}

QString VersionText(const QString& versionShow, const QString& versionName,
                    const QString& patternShow, const QString& patternName) {
    QString text;
    if (versionShow == u"1"_s)
        text = versionName;
    // The space goes in only between two shown names, so a pattern on its own gives "（パターンA）".
    if (patternShow == u"1"_s) {
        if (!text.isEmpty())
            text += u' ';
        text += patternName;
    }
    if (!text.isEmpty())
        text = u"（"_s + text + u"）"_s;
    return text;
}

QSize FittedImageSize(QSize imageSize, QSize designedBox, int dpi) {
    // An empty size would make the divisions below divide by zero.
    if (imageSize.isEmpty())
        return QSize();
    // The smaller ratio keeps the whole image inside the box with its proportions. For 878 x 20 in
    // a 439 x 20 box it is min(0.5, 1) = 0.5; at 144 dpi the factor becomes 0.75, and 658.5 x 15
    // rounds to 658 x 15.
    const double scale = std::min(double(designedBox.width()) / imageSize.width(),
                                  double(designedBox.height()) / imageSize.height());
    const double factor = scale * dpi / kDesignDpi;
    return QSize(RoundHalfToEven(imageSize.width() * factor),
                 RoundHalfToEven(imageSize.height() * factor));
}

bool IsAnswerFileMode(const QString& buKbn) {
    return buKbn == u"99"_s;
}

ExamineeTitles TitlesFor(const QString& buKbn) {
    const QString next = u"その後、[≫]ボタンをクリックしてください。"_s;
    if (IsAnswerFileMode(buKbn)) {
        return {u"答案ファイル作成"_s, u"１の試験情報と２の受験者情報を確認してください。"_s, next,
                kAnswerFileGap, false};
    }
    const QString title = buKbn == u"1"_s ? u"試験情報の確認と入力"_s : u"試験情報の確認"_s;
    return {title, u"１の試験情報を確認後、２の受験者情報を入力してください。"_s, next, kNormalGap,
            true};
}

}  // namespace kd

/*
 * Checks the examinee data, writes it to shiken.ini and reads it back, independent of any widget.
 * The checks run from the top of the form downwards and return at the first failure, with the
 * field to focus and the message to show. Dates and sex may be unselected: saving then skips their
 * keys, and loading turns an empty or unknown stored value back into no selection.
 */
#include "flow/examinee_input.h"

#include "common/exam_files.h"
#include "common/ini_file.h"
#include "common/integer_text.h"

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// A text that converts to these counts as not converting: the conversion's default.
constexpr qint32 kKaiCdSentinel = 999999;
// Being negative, it leaves 999999 usable as an examinee number.
constexpr qint32 kJubanSentinel = -999999;
constexpr qsizetype kKaiCdLength = 5;

ExamineeCheck Failure(ExamineeField field, const QString& message) {
    return {false, field, message};
}

// The codes "1" and "2" are read back by LoadExamineeInput, so both places must change together.
QString SexValue(ExamineeSex sex) {
    switch (sex) {
        case ExamineeSex::Man:
            return u"1"_s;
        case ExamineeSex::Woman:
            return u"2"_s;
        case ExamineeSex::None:
            break;
    }
    return QString();
}

std::optional<QString> Selection(const QString& stored) {
    if (stored.isEmpty())
        return std::nullopt;
    return stored;
}

}  // namespace

ExamineeCheck CheckExamineeInput(const ExamineeInput& input) {
    if (input.KaiCd.isEmpty())
        return Failure(ExamineeField::KaiCd, u"E11会場コードを入力してください。"_s);
    // Both tests are needed: "abcde" has the right length but does not convert, while "123"
    // converts but is too short.
    if (input.KaiCd.size() != kKaiCdLength ||
        TextToInt32(input.KaiCd).value_or(kKaiCdSentinel) == kKaiCdSentinel) {
        return Failure(ExamineeField::KaiCd, u"E11会場コードは半角で5文字としてください。"_s);
    }
    if (input.Juban.isEmpty())
        return Failure(ExamineeField::Juban, u"E11受験番号を入力してください。"_s);
    if (TextToInt32(input.Juban).value_or(kJubanSentinel) == kJubanSentinel)
        return Failure(ExamineeField::Juban, u"E11受験番号は数値で入力してください。"_s);
    if (input.Sei.isEmpty())
        return Failure(ExamineeField::Sei, u"E11姓を入力してください。"_s);
    if (input.Mei.isEmpty())
        return Failure(ExamineeField::Mei, u"E11名を入力してください。"_s);
    const QString dateMessage = u"E11生年月日を選択してください。"_s;
    if (!input.Year)
        return Failure(ExamineeField::Year, dateMessage);
    if (!input.Month)
        return Failure(ExamineeField::Month, dateMessage);
    if (!input.Day)
        return Failure(ExamineeField::Day, dateMessage);
    // ExamineeField has no entry for the sex, so this failure moves no focus.
    if (input.Sex == ExamineeSex::None)
        return Failure(ExamineeField::None, u"E11性別を選択してください。"_s);
    return {};
}

// Nothing is rolled back here when a write throws; the keys after the failed one are simply not
// attempted.
void SaveExamineeInput(const ExamineeInput& input, bool raising) {
    const QString path = ShikenIniPath();
    const auto write = [&](QStringView key, const QString& value) {
        WriteIniString(path, kExamineeSection, key, raising, value);
    };
    write(kVenueCodeKey, input.KaiCd);
    write(kExamineeNumberKey, input.Juban);
    write(kSurnameKey, input.Sei);
    write(kGivenNameKey, input.Mei);
    if (input.Year)
        write(kBirthYearKey, *input.Year);
    if (input.Month)
        write(kBirthMonthKey, *input.Month);
    if (input.Day)
        write(kBirthDayKey, *input.Day);
    // Without this test SexValue would return an empty string and overwrite the stored sex with
    // it.
    if (input.Sex != ExamineeSex::None)
        write(kSexKey, SexValue(input.Sex));
}

ExamineeInput LoadExamineeInput() {
    ExamineeInput input;
    input.KaiCd = ReadExamineeInfo(kVenueCodeKey);
    input.Juban = ReadExamineeInfo(kExamineeNumberKey);
    input.Sei = ReadExamineeInfo(kSurnameKey);
    input.Mei = ReadExamineeInfo(kGivenNameKey);
    input.Year = Selection(ReadExamineeInfo(kBirthYearKey));
    input.Month = Selection(ReadExamineeInfo(kBirthMonthKey));
    input.Day = Selection(ReadExamineeInfo(kBirthDayKey));
    // Any other text leaves the sex at its initial None.
    const QString sex = ReadExamineeInfo(kSexKey);
    if (sex == u"1"_s) {
        input.Sex = ExamineeSex::Man;
    } else if (sex == u"2"_s) {
        input.Sex = ExamineeSex::Woman;
    }
    return input;
}

}  // namespace kd

// Examinee data of the examinee page: the input checks in their order and storage in shiken.ini.
#pragma once

#include <QString>
#include <optional>

namespace kd {

enum class ExamineeSex { None, Man, Woman };

// What the page holds: typed texts as typed, and for each list the value of its selection
// (none without one).
struct ExamineeInput {
    QString KaiCd;
    QString Juban;
    QString Sei;
    QString Mei;
    std::optional<QString> Year;
    std::optional<QString> Month;
    std::optional<QString> Day;
    ExamineeSex Sex = ExamineeSex::None;

    friend bool operator==(const ExamineeInput&, const ExamineeInput&) = default;
};

enum class ExamineeField { None, KaiCd, Juban, Sei, Mei, Year, Month, Day };

struct ExamineeCheck {
    bool Ok = true;
    // Where the focus goes; None leaves it where it is.
    ExamineeField Field = ExamineeField::None;
    // Coded message text.
    QString Message;
};

// The first failing check, or Ok.
ExamineeCheck CheckExamineeInput(const ExamineeInput& input);

// Section 受験者情報 of shiken.ini, key by key in a fixed order; a list without a selection or no
// sex leaves its key as it was. Raising stops at the first failed key with IniWriteError.
void SaveExamineeInput(const ExamineeInput& input, bool raising);

// What shiken.ini holds; an empty stored date value or an unknown sex counts as no selection.
ExamineeInput LoadExamineeInput();

}  // namespace kd

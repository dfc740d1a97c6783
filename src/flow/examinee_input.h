// Examinee data of the examinee page: conversion of typed codes, the input checks in their order,
// and storage in shiken.ini.
#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace kd {

// Text to a 32-bit signed integer: leading spaces, an optional sign, then decimal digits or
// hexadecimal ones after "$", "x" or "0x" (either case); nothing may follow, and the value must
// lie within the 32-bit range. Nothing is trimmed.
std::optional<qint32> TextToInt32(const QString& text);
// TextToInt32, or fallback when the text does not convert.
qint32 TextToInt32Or(const QString& text, qint32 fallback);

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

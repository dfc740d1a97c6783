// Start-up decisions: the part code and flags of a copy, and which part it serves.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace kd {

inline constexpr QStringView kAnswerFileCreationCode = u"99";

struct StartOptions {
    QString BuKbn;
    bool DebugFlg = false;
    bool NextFlg = false;
};

// The part code is the 2nd character of the own file name ("[1]知識試験" → "1"); any argument
// other than "-debug" and "-next" replaces it, the last one winning.
StartOptions ParseStartArguments(const QString& ownFileName, const QStringList& arguments);

// A part code as a number, converted as every integer of the program (TextToInt32).
std::optional<int> PartNumber(const QString& buKbn);

enum class PartSelection {
    CheckStatus,         // a part of the exam: its status decides what follows
    AnswerFileCreation,  // the number lies beyond the last part
    InvalidCode,         // the code is not a number: the copy cannot serve any part
};

PartSelection SelectPart(const QString& buKbn, int partCount);

}  // namespace kd

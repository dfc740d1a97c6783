/*
 * Turns a copy's file name and arguments into start options and sorts its part code against the
 * number of parts.
 */
#include "flow/program_start.h"

#include "common/integer_text.h"

namespace kd {

StartOptions ParseStartArguments(const QString& ownFileName, const QStringList& arguments) {
    StartOptions options;
    // mid returns an empty string when the name has fewer than two characters.
    options.BuKbn = ownFileName.mid(1, 1);
    for (const QString& argument : arguments) {
        if (argument == u"-debug") {
            options.DebugFlg = true;
        } else if (argument == u"-next") {
            options.NextFlg = true;
        } else {
            options.BuKbn = argument;
        }
    }
    return options;
}

std::optional<int> PartNumber(const QString& buKbn) {
    return TextToInt32(buKbn);
}

PartSelection SelectPart(const QString& buKbn, int partCount) {
    const std::optional<int> number = PartNumber(buKbn);
    if (!number)
        return PartSelection::InvalidCode;
    // With 5 parts, "5" still gives CheckStatus, while "6" and "99" both give AnswerFileCreation.
    return *number > partCount ? PartSelection::AnswerFileCreation : PartSelection::CheckStatus;
}

}  // namespace kd
